#include <gtest/gtest.h>

#include <optional>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/frmtable.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

using SurrenderQuarterJourney = test::ProgramTest;

// The rack's stack whose chips are worth `value`, if it holds any.
std::optional<int> StackOf(Journey& j, Money value) {
    for (int stack = 0; stack < 7; ++stack)
        if (j.ChipOfStack(stack) == value &&
            j.Run().services.Chips.BankChipCounts[static_cast<std::size_t>(stack)] > 0)
            return stack;
    return std::nullopt;
}

// Sixteen surrendered against the dealer's 10 and 7 with $7.50 on the circle: the player keeps
// half, $3.75. The circle holds chips, so $3.50 stays there and the quarter no chip can show goes to
// the bankroll.
TEST_F(SurrenderQuarterJourney, ASevenFiftySurrenderKeepsThreeSeventyFive) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::LateSurrender, true);
        SetOption(p, Opt::DealerPeeksOn10, true);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    // A half dollar in the player's money (as an odd bet's 3:2 win leaves one), on the rack as a chip.
    t.Bankroll += Money::FromCents(50);
    j.Window().View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    const int user = t.UserSpots.First;
    for (const Money chip :
         {Money::FromWhole(5), Money::FromWhole(1), Money::FromWhole(1), Money::FromCents(50)}) {
        const std::optional<int> stack = StackOf(j, chip);
        ASSERT_TRUE(stack.has_value()) << "no chip of " << chip.ToDouble() << " on the rack";
        const Money bet = t.Bets(2, user);
        j.Drag(j.RackTop(*stack), j.Circle());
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
    EXPECT_EQ(j.MoneyOfUser(), before - Money::FromCents(375)) << j.State();
    EXPECT_EQ(t.Bets(2, user), Money::FromCents(350));
    EXPECT_EQ(t.Bankroll, bankroll + Money::FromCents(25));
    EXPECT_EQ(j.TableShowsModel(), "");
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
