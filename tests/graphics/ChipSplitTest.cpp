/*
 * Checks how an amount of money becomes chips, for a bet and for the player's bankroll. SplitChips
 * returns chip numbers from the largest value down, so 0 is the 1000 chip and 6 the smallest.
 * BankrollStacks returns counts in the opposite order, with the smallest chip at index 0, so the
 * indices of the two must not be mixed. CapBankroll limits the amount that is shown as chips.
 */
#include <gtest/gtest.h>

#include "graphics/ChipSplit.h"

namespace ovanta {
namespace {

Money Cents(std::int64_t c) {
    return Money::FromCents(c);
}

TEST(ChipSplitTest, SplitsByTheRules) {
    struct Case {
        std::int64_t Cents;
        bool TwoFifty;
        std::vector<int> Chips;
    };
    const Case cases[] = {
        {750, true, {4, 6}},           // 5 + 2.5
        {650, true, {6, 5, 5, 5, 5}},  // 2.5 + 1 + 1 + 1 + 1
        {150, true, {6}},              // one 2.5 chip covers 1.5
        {650, false, {4, 5, 6}},       // 5 + 1 + 0.5
        {775, false, {4, 5, 5, 6}},    // the quarter is dropped
        {775, true, {4, 6}},
        {25, false, {}},
        {0, false, {}},
        {-500, false, {}},
        {163150, false, {0, 1, 2, 3, 4, 5, 6}},
        // No chip fits 0.10: the split still ends, with one smallest chip.
        {10, false, {6}},
        {510, false, {4, 6}},
    };
    const ChipValues halves = StandardChipValues(false);
    const ChipValues twoFifties = StandardChipValues(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cents);
        EXPECT_EQ(SplitChips(Cents(c.Cents), c.TwoFifty ? twoFifties : halves, c.TwoFifty), c.Chips);
    }
    EXPECT_EQ(CountChips(Cents(775), halves, false), CountChips(Cents(750), halves, false));
    EXPECT_EQ(CountChips(Cents(650), twoFifties, true), 5);
}

TEST(ChipSplitTest, BankrollCapsAt18000) {
    EXPECT_EQ(CapBankroll(Money::FromWhole(25000)), Money::FromWhole(18000));
    EXPECT_EQ(CapBankroll(Money::FromWhole(18000)), Money::FromWhole(18000));
    // The cap takes off whole thousands until at most 18000 is left, which keeps the cents:
    // 18000.50 becomes 17000.50, not 18000.
    EXPECT_EQ(CapBankroll(Cents(1800050)), Cents(1700050));
    EXPECT_EQ(CapBankroll(Money::FromWhole(900)), Money::FromWhole(900));
    // A billion is 100,000,000,000 cents, too much for a 32-bit integer.
    EXPECT_EQ(CapBankroll(Money::FromWhole(1'000'000'000)), Money::FromWhole(18000));
}

TEST(ChipSplitTest, BankrollColourDown) {
    struct Case {
        int Amount;
        int Minimum;
        bool Tip;
        bool Sevens;
        std::array<int, 7> Stacks;  // 0.5, 1, 5, 25, 100, 500, 1000
    };
    // A minimum of 25 needs no 1 chips, so those five dollars become a fifth 5 chip: 5 x 5 + 3 x
    // 25 + 4 x 100 + 500 = 1000. Tips or Super Sevens bring the 1 chips back at the same minimum.
    const Case cases[] = {
        {1000, 5, false, false, {0, 5, 4, 3, 4, 1, 0}},
        {1000, 25, false, false, {0, 0, 5, 3, 4, 1, 0}},
        {1000, 25, true, false, {0, 5, 4, 3, 4, 1, 0}},
        {1000, 25, false, true, {0, 5, 4, 3, 4, 1, 0}},
        {1000, 1, false, false, {0, 5, 4, 3, 4, 1, 0}},
        {25000, 5, false, false, {0, 5, 4, 3, 4, 1, 17}},  // 18000 worth; the 1000s are never broken
        {3, 5, false, false, {0, 3, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Amount << " at " << c.Minimum);
        BankrollSplitInputs in;
        in.Amount = Money::FromWhole(c.Amount);
        in.TableMinimum = Money::FromWhole(c.Minimum);
        in.TipChips = c.Tip;
        in.SuperSevens = c.Sevens;
        EXPECT_EQ(BankrollStacks(in, StandardChipValues(false)), c.Stacks);
    }
}

}  // namespace
}  // namespace ovanta
