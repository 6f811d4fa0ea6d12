/*
 * Plays one surrendered hand through the table's mouse and key input, building the bet chip by
 * chip from the rack and then comparing the player's money before and after. A failed ASSERT
 * returns only from the function it stands in, so a caller runs on unless it checks for the
 * failure.
 */
#include "QuarterHand.h"

#include <gtest/gtest.h>

#include <optional>

#include "Journey.h"
#include "round/HandMoney.h"
#include "shell/frmtable.h"

namespace ovanta::test {

namespace {

// The rack's stack whose chips are worth `value`, if it holds any.
std::optional<int> StackOf(Journey& j, Money value) {
    for (int stack = 0; stack < 7; ++stack)
        if (j.ChipOfStack(stack) == value &&
            j.Run().services.Chips.BankChipCounts[static_cast<std::size_t>(stack)] > 0)
            return stack;
    return std::nullopt;
}

}  // namespace

void SurrenderSevenFifty(Journey& j) {
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    // A half dollar in the player's money (as an odd bet's 3:2 win leaves one), on the rack as a chip.
    t.Bankroll += Money::FromCents(50);
    // Redrawn before the first drag, since StackOf finds a chip only where the rack's counts are
    // above zero.
    j.Window().View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    const int user = t.UserSpots.First;
    for (const Money chip :
         {Money::FromWhole(5), Money::FromWhole(1), Money::FromWhole(1), Money::FromCents(50)}) {
        // Looked up anew for each chip, as every drag changes the rack.
        const std::optional<int> stack = StackOf(j, chip);
        ASSERT_TRUE(stack.has_value()) << "no chip of " << chip.ToDouble() << " on the rack";
        const Money bet = t.Bets(2, user);
        j.Drag(j.RackTop(*stack), j.Circle());
        // The next drag starts only once this chip is counted and the table is quiet.
        ASSERT_TRUE(j.Until([&] { return t.Bets(2, user) == bet + chip && j.Quiet(); }, 5000,
                            "the chip on the circle"))
            << j.State();
    }
    ASSERT_EQ(t.Bets(2, user), Money::FromCents(750));
    ASSERT_TRUE(j.StackDeal({10, 6}, 10, 7));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    const Money before = j.MoneyOfUser();
    const Money bankroll = t.Bankroll;
    j.Tap('r');
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    // With 7.50 bet, 3.50 on the circle plus 0.25 in the bankroll makes the 3.75 kept.
    EXPECT_EQ(j.MoneyOfUser(), before - Money::FromCents(375)) << j.State();
    EXPECT_EQ(t.Bets(2, user), Money::FromCents(350));
    EXPECT_EQ(t.Bankroll, bankroll + Money::FromCents(25));
}

}  // namespace ovanta::test
