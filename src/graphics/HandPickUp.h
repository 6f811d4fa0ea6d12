#pragma once

#include <array>
#include <vector>

#include "graphics/DealerGather.h"
#include "layout/TableLayout.h"

namespace ovanta {

// What the pick-up of a player's hand reads: the cards of the hand's seat (its five hand slots,
// card slots seat x 60 .. seat x 60 + 49) as the table holds them now.
struct HandPickUpInputs {
    int Hand = 6;  // 6..47
    std::array<int, 50> Values{};
    std::array<int, 50> Codes{};
    std::array<Point16, 50> Places{};
    int CardWidth = 0;
    int CardHeight = 0;
    int PlayerSpeed = 20;  // larger is slower
    int SizeClass = 2;
    double LayoutScale = 1.0;
};

// The dealer picks the hand up from its last card down, each card dropping onto the one before in
// three pictures, then carries the last one off to the tray.
struct HandPickUpPlan {
    std::vector<GatherPicture> PickUp;  // every picture draws all the seat's cards left
    double StepWait = 0.02;
    double SettleWait = 0.1;  // after the last picture
    GatherCard Pile;          // the one card left, at the hand's first place
    CarryOff Carry;
};

HandPickUpPlan PlanHandPickUp(const HandPickUpInputs& in);

}  // namespace ovanta
