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

// The dealer lays his cards one onto another (three pictures a card), then carries the pile off
// to the tray, flattening as it goes.
struct DealerGatherPlan {
    std::vector<GatherPicture> Gather;
    double StepWait = 0.02;
    GatherCard Pile;              // the pile's top card and place after the gather
    std::vector<DrawRect> Carry;  // the pile's place in each carrying picture
    double CarryWait = 0.002;
};

DealerGatherPlan PlanDealerGather(const DealerGatherInputs& in);

}  // namespace ovanta
