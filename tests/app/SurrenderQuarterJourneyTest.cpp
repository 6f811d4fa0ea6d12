#include <gtest/gtest.h>

#include <optional>

#include "Journey.h"
#include "base/Format.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/HandMoney.h"
#include "shell/frmtable.h"
#include "support/SystemInput.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

namespace SI = test::SystemInput;
using SurrenderQuarterJourney = test::ProgramTest;

// The rack's stack whose chips are worth `value`, if it holds any.
std::optional<int> StackOf(Journey& j, Money value) {
    for (int stack = 0; stack < 7; ++stack)
        if (j.ChipOfStack(stack) == value &&
            j.Run().services.Chips.BankChipCounts[static_cast<std::size_t>(stack)] > 0)
            return stack;
    return std::nullopt;
}

// $7.50 on the circle by mouse, a half dollar chip among it, and sixteen surrendered against the
// dealer's 10 and 7: the player keeps half, $3.75. The circle holds chips, so $3.50 stays there and
// the quarter no chip can show goes to the bankroll.
void SurrenderSevenFifty(Journey& j) {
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
}

void LateSurrenderAfterThePeek(PlayerRecord& p) {
    SetOption(p, Opt::LateSurrender, true);
    SetOption(p, Opt::DealerPeeksOn10, true);
}

TEST_F(SurrenderQuarterJourney, ASevenFiftySurrenderKeepsThreeSeventyFive) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start(LateSurrenderAfterThePeek));
    SurrenderSevenFifty(j);
    EXPECT_EQ(j.TableShowsModel(), "");
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The table closed after the surrender by its close box: the next start opens with the money the
// table showed, quarter and all, though the Log keeps money in half dollars.
TEST_F(SurrenderQuarterJourney, TheNextStartOpensWithTheQuarter) {
    Money shown;
    {
        Journey j(m_data, m_lock, TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start(LateSurrenderAfterThePeek));
        ASSERT_TRUE(GetOption(j.Player(), Opt::LogAllHands));
        SurrenderSevenFifty(j);
        if (HasFatalFailure()) return;
        shown = j.MoneyOfUser();
        ASSERT_NE(shown.Raw() % (Money::kScale / 2), 0) << "no quarter to keep";
        SI::CloseRequest(j.Window());
        ASSERT_TRUE(j.Until([&] { return j.Table().TableClosed && !j.Window().isVisible(); }, 5000,
                            "the table closed"));
    }
    test::WholeProgram again(
        m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); }, std::make_unique<ImmediateWaits>());
    ASSERT_TRUE(again.Start());
    again.Activate();
    EXPECT_EQ(FormatNumber(UserMoney(again.game.Table), "0.00"), FormatNumber(shown, "0.00"));
}

}  // namespace
}  // namespace ovanta
