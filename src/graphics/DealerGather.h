#pragma once

#include <array>
#include <vector>

#include "graphics/DrawRect.h"
#include "layout/TableLayout.h"

namespace ovanta {

// What the dealer's gather reads: his ten card places as the table holds them now.
struct DealerGatherInputs {
    std::array<int, 10> Values{};
    std::array<int, 10> Codes{};
    std::array<Point16, 10> Places{};
    int CardWidth = 0;
    int CardHeight = 0;
    bool NoHoleCard = false;  // option 23
    int PlayerSpeed = 20;     // larger is slower
    int SizeClass = 2;
    double LayoutScale = 1.0;
};

// One card of a gather picture, drawn face up at (X, Y).
struct GatherCard {
    int Slot = 0;
    int Code = 0;
    int X = 0;
    int Y = 0;
};

// One picture of the gather: the area redrawn and the cards drawn into it, in order.
struct GatherPicture {
    DrawRect Area;
    std::vector<GatherCard> Cards;
};

// A pile carried off to the tray: in the first half of the way it flattens, in the second the
// dealer's hand, growing, takes it on.
struct CarryOff {
    std::vector<DrawRect> Flatten;  // the pile's place in each picture of the first half
    std::vector<DrawRect> Hand;     // the hand's place in each picture of the second half
    DrawRect HandSource;            // the hand's picture on the hand sprites
    double FrameWait = 0.002;
};

// The carry from (x, y) to the tray. The frames are fewer for fast players; the hand's picture
// is larger at the largest size and smaller at the smallest.
CarryOff PlanCarryOff(int x, int y, int cardWidth, int cardHeight, int playerSpeed, int sizeClass,
                      double layoutScale, double frameWait);

// The dealer lays his cards one onto another (three pictures a card), then carries the pile off
// to the tray.
struct DealerGatherPlan {
    std::vector<GatherPicture> Gather;
    double StepWait = 0.02;
    GatherCard Pile;  // the pile's top card and place after the gather
    CarryOff Carry;
};

DealerGatherPlan PlanDealerGather(const DealerGatherInputs& in);

}  // namespace ovanta
