/*
 * Plans the pictures in which a player's hand is gathered card by card and then carried off,
 * without drawing anything itself. PlanHandPickUp plays the moves on copies of the seat's cards,
 * takes a snapshot after each move, and ends with one card whose place is handed to PlanCarryOff.
 */
#include "graphics/HandPickUp.h"

#include <algorithm>
#include <climits>

#include "base/Rounding.h"

namespace ovanta {

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

HandPickUpPlan PlanHandPickUp(const HandPickUpInputs& in) {
    HandPickUpPlan plan;
    const int speed = in.PlayerSpeed;
    plan.StepWait = speed >= 16 ? 0.05 : speed == 2 ? 0.02 : speed < 8 ? 0.03 : 0.02;
    plan.SettleWait = 5 * plan.StepWait;
    const int first = (in.Hand % 6) * 10;  // the hand's first card among the seat's fifty
    // The test on Hand % 6 must come before the lookup, since a remainder of 5 would make first
    // 50, past the end of Values. A refused hand gets only the two waits.
    if (in.Hand < 6 || in.Hand > 47 || in.Hand % 6 > 4 || in.Values[At(first)] == 0) return plan;
    std::array<int, 50> values = in.Values;
    std::array<int, 50> codes = in.Codes;
    std::array<Point16, 50> places = in.Places;
    // Every picture redraws the box of the seat's cards; a crosswise card reaches past its place.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int s = 0; s < 50; ++s) {
        if (values[At(s)] == 0) continue;
        left = std::min<int>(left, places[At(s)].X);
        top = std::min<int>(top, places[At(s)].Y);
        right = std::max<int>(right, places[At(s)].X + in.CardWidth);
        bottom = std::max<int>(bottom, places[At(s)].Y + in.CardHeight);
    }
    // A card of 70 by 100 turned crosswise sticks out 15 on both sides: (100 - 70 + 1) / 2.
    const int reach = std::max(0, (in.CardHeight - in.CardWidth + 1) / 2);
    const DrawRect area{left - reach, top, right - left + 2 * reach, bottom - top};
    const auto picture = [&] {
        GatherPicture p;
        p.Area = area;
        for (int s = 0; s < 50; ++s)
            if (values[At(s)] != 0) p.Cards.push_back({s, codes[At(s)], places[At(s)].X, places[At(s)].Y});
        return p;
    };
    while (values[At(first + 1)] != 0) {
        int i = first + 9;
        while (values[At(i)] == 0)
            --i;
        const Point16 from = places[At(i)];
        const Point16 onto = places[At(i - 1)];
        // From X 130 onto 100, dx is 10 and the pictures show 120, 110 and then the card gone from
        // its slot.
        const int dx = RoundToInt((from.X - onto.X) / 3.0);
        const int dy = RoundToInt((from.Y - onto.Y) / 3.0);
        for (int move = 1; move <= 3; ++move) {
            if (move < 3) {
                places[At(i)].X = static_cast<std::int16_t>(places[At(i)].X - dx);
                places[At(i)].Y = static_cast<std::int16_t>(places[At(i)].Y - dy);
            } else {
                places[At(i)] = from;
                values[At(i)] = 0;
                // The card beneath takes over the code of the one dropped on it, so the pile ends
                // up showing the hand's last card.
                codes[At(i - 1)] = codes[At(i)];
                codes[At(i)] = 0;
            }
            plan.PickUp.push_back(picture());
        }
    }
    plan.Pile = {first, codes[At(first)], places[At(first)].X, places[At(first)].Y};
    const double carryWait = speed == 2 ? 0.0 : speed >= 16 ? 0.005 : 0.004;
    plan.Carry = PlanCarryOff(plan.Pile.X, plan.Pile.Y, in.CardWidth, in.CardHeight, speed, in.SizeClass,
                              in.LayoutScale, carryWait);
    return plan;
}

}  // namespace ovanta
