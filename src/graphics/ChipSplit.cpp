/*
 * Breaks an amount of money into chips, largest value first, and shapes the bankroll's seven
 * stacks. Two orders are in use: chip values and split results run from the largest at 0 to the
 * smallest at 6, whereas BankrollStacks returns its counts with the smallest first.
 */
#include "graphics/ChipSplit.h"

#include <cstdlib>

namespace ovanta {

namespace {

bool IsWhole(Money m) {
    return m.Raw() % Money::kScale == 0;
}

// Brings .25 and .75 amounts down to a half-dollar step: 10.25 becomes 10.00, and 10.75, whose
// nearest whole is 11, becomes 10.50.
Money DropQuarter(Money amount) {
    const Money nearest = Money::FromWhole(amount.RoundedWhole());
    const std::int64_t diff = std::llabs((amount - nearest).Raw());
    if (diff == Money::kScale / 4) amount -= Money::FromCents(25);
    return amount;
}

}  // namespace

ChipValues StandardChipValues(bool twoFiftyChips) {
    return {Money::FromWhole(1000),
            Money::FromWhole(500),
            Money::FromWhole(100),
            Money::FromWhole(25),
            Money::FromWhole(5),
            Money::FromWhole(1),
            twoFiftyChips ? Money::FromCents(250) : Money::FromCents(50)};
}

std::vector<int> SplitChips(Money amount, const ChipValues& values, bool twoFiftyChips) {
    std::vector<int> chips;
    amount = DropQuarter(amount);
    const Money five = Money::FromWhole(5);
    const Money twoFifty = Money::FromCents(250);
    while (amount > Money()) {
        int chosen = -1;
        for (int i = 0; i < 7 && chosen < 0; ++i) {
            const bool whole = IsWhole(amount);
            if (i == 5 && !whole && twoFiftyChips) {
                chosen = 6;  // the $2.50 chip covers the half dollar
                break;
            }
            const Money v = values[static_cast<std::size_t>(i)];
            if (v <= Money() || v > amount) continue;
            // Keeps enough back for a $2.50 chip: 5.50 skips the $5 chip and becomes 2.50 + 1 + 1
            // + 1, while 7.50 takes it and leaves 2.50.
            if (twoFiftyChips && !whole && amount >= five && amount - v < twoFifty) continue;
            chosen = i;
        }
        // A rest that no value fits still gets one chip of the last kind, and the loop ends there.
        if (chosen < 0) {
            chips.push_back(6);
            break;
        }
        chips.push_back(chosen);
        amount -= values[static_cast<std::size_t>(chosen)];
    }
    return chips;
}

int CountChips(Money amount, const ChipValues& values, bool twoFiftyChips) {
    return static_cast<int>(SplitChips(amount, values, twoFiftyChips).size());
}

// Whole thousands are removed, so the smaller chips stay the same: 20500 is 2500 over, which
// rounds up to 3000 and gives 17500.
Money CapBankroll(Money amount) {
    const Money cap = Money::FromWhole(18000);
    if (amount <= cap) return amount;
    // Taking 1000 off at a time lands in (17000, 18000]; computed at once for huge amounts.
    const std::int64_t over = (amount - cap).Raw();
    const std::int64_t step = Money::FromWhole(1000).Raw();
    return amount - Money::FromRaw(((over + step - 1) / step) * step);
}

std::array<int, 7> BankrollStacks(const BankrollSplitInputs& in, const ChipValues& values) {
    std::array<int, 8> counts{};  // entry 7 stays 0, as in the original's array
    for (int i : SplitChips(CapBankroll(in.Amount), values, in.TwoFiftyChips))
        counts[6 - i] += 1;

    int i0 = 6;
    for (int i = 0; i <= 5; ++i) {
        if (values[static_cast<std::size_t>(i)] < in.TableMinimum) {
            i0 = i;
            break;
        }
    }
    if (in.TipChips && i0 != 5) i0 += 1;
    if (i0 > 5 || in.SuperSevens) i0 = 5;
    // Fills empty stacks by changing one chip of the next larger value, down to counts[6 - i0].
    // With a minimum of 25 and neither option set, i0 is 4 and the $5 stack is the last one
    // filled: 1000 ends as one 500, four 100s, three 25s and five 5s.
    for (int j = 5; j >= 6 - i0;) {
        if (counts[j] == 0 && counts[j + 1] > 0) {
            const std::int64_t larger = values[static_cast<std::size_t>(5 - j)].Raw();
            const std::int64_t smaller = values[static_cast<std::size_t>(6 - j)].Raw();
            counts[j + 1] -= 1;
            counts[j] += smaller > 0 ? static_cast<int>(larger / smaller) : 0;
            // A stack emptied by the change is refilled from the next larger one.
            if (j < 5) j += 1;
            continue;
        }
        --j;
    }
    return {counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]};
}

}  // namespace ovanta
