/*
 * Splits a bet amount into chip faces and layers, subtracting chip by chip to learn which one ends
 * the stack.
 */
#include "graphics/HandStack.h"

namespace ovanta {

std::vector<StackChip> HandStackChips(Money amount, const ChipValues& values, bool twoFiftyChips) {
    std::vector<StackChip> chips;
    if (amount <= Money()) return chips;
    const bool small = amount < Money::FromCents(250);
    ChipValues used = values;
    if (small) used[6] = Money::FromCents(50);
    const bool twoFifty = twoFiftyChips && !small;
    Money rest = amount;
    int layer = 2;
    for (int i : SplitChips(amount, used, twoFifty)) {
        rest -= used[static_cast<std::size_t>(i)];
        // A bottom chip gets 3 and the next 4, until at most 0.50 is left.
        layer = rest <= Money::FromCents(50) ? 0 : layer + 1;
        chips.push_back({small && i == 6 ? 7 : 6 - i, layer});
    }
    return chips;
}

}  // namespace ovanta
