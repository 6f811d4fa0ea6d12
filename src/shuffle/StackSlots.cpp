/*
 * Keeps the table of stack slots and works out the frames of a stack's movement. The lookups scan
 * from slot 0 and take the first match, so their answer depends on the current order.
 * SortForDrawing changes that order, which makes indices held from before it stale. PlanStackMove
 * stands apart from the table and depends only on its arguments.
 */
#include "shuffle/StackSlots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "base/Rounding.h"

namespace ovanta {

// An emptied slot may keep its pile number, so the card count is tested as well.
int StackTable::FindStackOfPile(int pile) const {
    for (int s = 0; s < kSlots; ++s)
        if ((*this)[s].Pile == pile && (*this)[s].Cards != 0) return s;
    return kNoSlot;
}

int StackTable::FindSlotOfPile(int pile) const {
    for (int s = 0; s < kSlots; ++s)
        if ((*this)[s].Pile == pile) return s;
    return kNoSlot;
}

// Only the card count decides; the slot found may still carry an old pile number.
int StackTable::FindFreeSlot() const {
    for (int s = 0; s < kSlots; ++s)
        if ((*this)[s].Cards == 0) return s;
    return kNoSlot;
}

int StackTable::StackCount() const {
    return static_cast<int>(
        std::count_if(Slots.begin(), Slots.end(), [](const StackSlot& s) { return s.Cards > 0; }));
}

int StackTable::SortForDrawing(int follow) {
    // Most redraws find the order unchanged.
    if (std::is_sorted(Slots.begin(), Slots.end(),
                       [](const StackSlot& a, const StackSlot& b) { return a.Top > b.Top; }))
        return follow;
    std::array<int, kSlots> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return (*this)[a].Top > (*this)[b].Top; });
    // The copy is needed because filling the table in place would overwrite slots not yet moved.
    const auto old = Slots;
    int moved = kNoSlot;
    for (int i = 0; i < kSlots; ++i) {
        Slots[static_cast<std::size_t>(i)] =
            old[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        if (order[static_cast<std::size_t>(i)] == follow) moved = i;
    }
    return moved;
}

StackMovePlan PlanStackMove(int fromX, int fromY, int cards, int toX, int toY, bool tableShuffle) {
    StackMovePlan plan;
    const int dx = toX - fromX;
    const int dy = toY - fromY;
    const int distance = std::abs(dx) + std::abs(dy);
    // Past this test at least one axis differs, so steps is 1 or more and the divisions below are
    // sound.
    if (cards < 1 || distance < 1) return plan;
    double steps = distance < 30 ? 8 : distance < 100 ? 10 : distance < 250 ? 15 : 25;
    // The result may be fractional. A table move by (40, 20) covers 60 pixels: 10 steps become
    // 6.67, of 6 and 3 pixels, which gives 7 frames.
    if (tableShuffle) steps = steps * 2 / 3;
    steps = std::min<double>(steps, std::max(std::abs(dx), std::abs(dy)));
    plan.Steps = steps;
    plan.StepX = dx / steps;
    plan.StepY = dy / steps;
    plan.MarginX = RoundToInt(std::abs(plan.StepX));
    plan.MarginY = RoundToInt(std::abs(plan.StepY));
    plan.XLeads = std::abs(dx) > std::abs(dy);
    // A counting loop with a fractional step: frames while the leading value has not passed its
    // end; the small allowance keeps steps that add up exactly from losing their last frame.
    const int count = static_cast<int>(std::floor(steps + 1e-9)) + 1;
    plan.Frames.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double x = fromX + k * plan.StepX;
        double y = fromY + k * plan.StepY;
        // With a fractional count the last frame would miss the target height: in that example y
        // would be 18 instead of 20.
        if (plan.XLeads && k == count - 1) y = toY;
        plan.Frames.push_back({RoundToInt(x), RoundToInt(y)});
    }
    return plan;
}

}  // namespace ovanta
