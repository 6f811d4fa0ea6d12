/*
 * Turns the dealer's row of cards into lists of pictures to be shown later; nothing is drawn here.
 * PlanDealerGather works on its own copies of the values, codes and places, lays one card after
 * another onto its neighbour, and records the row through Picture after each step. The place where
 * the pile ends up is the starting point for PlanCarryOff, which computes the rectangles of the
 * way to the tray.
 */
#include "graphics/DealerGather.h"

#include <algorithm>
#include <climits>

#include "base/Rounding.h"

namespace ovanta {

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// The dealer's row as drawn now: the hole card, the up card over it, then the drawn cards.
GatherPicture Picture(const DealerGatherInputs& in, const std::array<int, 10>& values,
                      const std::array<int, 10>& codes, const std::array<Point16, 10>& places, DrawRect area,
                      int fifth) {
    GatherPicture p;
    p.Area = area;
    auto add = [&](int slot) {
        // A slot is skipped only when value and code are both zero, as they are once its card has
        // been moved away.
        if (values[At(slot)] == 0 && codes[At(slot)] == 0) return;
        p.Cards.push_back({slot, codes[At(slot)], places[At(slot)].X, places[At(slot)].Y});
    };
    add(1);
    add(0);
    // Later cards cover earlier ones, so adding slot 1 again puts it above the up card.
    if (fifth > 0 && in.NoHoleCard) add(1);
    for (int slot = 2; slot < 10; ++slot)
        if (values[At(slot)] != 0) add(slot);
    return p;
}

}  // namespace

CarryOff PlanCarryOff(int x, int y, int cardWidth, int cardHeight, int playerSpeed, int sizeClass,
                      double layoutScale, double frameWait) {
    CarryOff carry;
    carry.FrameWait = frameWait;
    const int n = playerSpeed < 8 ? 40 : 80;
    double tx = 85;
    double ty = sizeClass == 1 ? 100 : 144;
    // v/n is the share of the way still to go. With n = 40, v runs 39, 37 ... 23: nine pictures,
    // whose height falls from 19/40 to 3/40 of a card.
    for (int v = n - 1; v >= n / 2 + 2; v -= 2) {
        const int h = std::max(1, RoundToInt(static_cast<double>(v - n / 2) / n * cardHeight));
        const int px = RoundToInt(tx + (x - tx) * v / n);
        const int py = RoundToInt(ty + (y - ty) * v / n);
        carry.Flatten.push_back({px, py, cardWidth, h});
    }
    const double k = sizeClass == 3 ? 1.25 : sizeClass == 1 ? 0.78 : 1.0;
    carry.HandSource = {0, RoundToInt(138 * k), RoundToInt(86 * k), RoundToInt(90 * k)};
    // The hand aims at a shifted point, so this must follow the flattening loop, which uses the
    // unshifted one.
    tx += RoundToInt(17 * layoutScale);
    ty -= RoundToInt(6 * layoutScale);
    const int w = std::max(1, RoundToInt(0.6 * cardWidth));
    for (int v = n / 2; v >= 2; v -= 2) {
        // Grows evenly to 2 / 4.6, about 0.43, of the card height at v = 2, whichever n is used.
        const double h = static_cast<double>(cardHeight) / (n / 4.0) * (n / 2 - v + 2) / 4.6;
        const int px = RoundToInt(tx + (x - tx) * v / n);
        const int py = RoundToInt(ty + (y - ty) * v / n);
        carry.Hand.push_back({px, py, w, std::max(1, RoundToInt(h))});
    }
    return carry;
}

DealerGatherPlan PlanDealerGather(const DealerGatherInputs& in) {
    DealerGatherPlan plan;
    const int speed = in.PlayerSpeed;
    plan.StepWait = speed == 2 ? 0.02 : speed < 8 ? 0.04 : speed > 15 ? 0.05 : 0.02;
    std::array<int, 10> values = in.Values;
    std::array<int, 10> codes = in.Codes;
    std::array<Point16, 10> places = in.Places;
    // Read before any move, because values[4] is cleared during the gather while the drawing order
    // must stay the same.
    const int fifth = values[4];
    // The area every picture redraws: the row of held cards, with room on the left.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int s = 0; s < 10; ++s) {
        if (values[At(s)] == 0) continue;
        left = std::min<int>(left, places[At(s)].X);
        top = std::min<int>(top, places[At(s)].Y);
        right = std::max<int>(right, places[At(s)].X + in.CardWidth);
        bottom = std::max<int>(bottom, places[At(s)].Y + in.CardHeight);
    }
    // With no card held the bounds are still the INT_MAX and INT_MIN markers, so only StepWait is
    // set.
    if (left == INT_MAX) return plan;
    const DrawRect area{left - 32, top, right - left + 32, bottom - top};
    int target = -1;
    for (;;) {
        // Slot 1 keeps its value, so without this stop the next pass would copy the emptied slot 0
        // over the pile's code, without end.
        if (target == 1) break;
        int v = 9;
        while (v >= 0 && values[At(v)] == 0)
            --v;
        if (v < 0 || (v == 0 && in.NoHoleCard)) break;
        target = v - 1;
        if (v == 1) {
            // The up card goes onto the hole card.
            v = 0;
            target = 1;
        } else if (v == 2 && (!in.NoHoleCard || fifth == 0)) {
            target = 0;  // the third card goes onto the up card, past the hole card
        }
        const Point16 from = places[At(v)];
        const Point16 to = places[At(target)];
        // A distance of 20 gives offsets of 7 and 14; the third picture shows the card exactly on
        // the target, which absorbs the rounding.
        const int dx = RoundToInt((from.X - to.X) / 3.0);
        const int dy = RoundToInt((from.Y - to.Y) / 3.0);
        for (int move = 1; move <= 3; ++move) {
            if (move < 3) {
                places[At(v)].X = static_cast<std::int16_t>(places[At(v)].X - dx);
                places[At(v)].Y = static_cast<std::int16_t>(places[At(v)].Y - dy);
            } else {
                places[At(v)] = from;
                values[At(v)] = 0;
                codes[At(target)] = codes[At(v)];
                codes[At(v)] = 0;
            }
            plan.Gather.push_back(Picture(in, values, codes, places, area, fifth));
        }
    }
    // The pile lies on the hole card's place (the up card's without a hole card).
    const int pileSlot = in.NoHoleCard && values[1] == 0 ? 0 : 1;
    // With cards in slots 0 to 3 and a hole card, slot 3's code has passed through 2 and 0 to 1.
    plan.Pile = {pileSlot, codes[At(pileSlot)], places[At(pileSlot)].X, places[At(pileSlot)].Y};
    const double carryWait = speed == 2 ? 0.0 : speed > 15 ? 0.003 : 0.002;
    plan.Carry = PlanCarryOff(plan.Pile.X, plan.Pile.Y, in.CardWidth, in.CardHeight, speed, in.SizeClass,
                              in.LayoutScale, carryWait);
    return plan;
}

}  // namespace ovanta
