/*
 * Plays a late surrender of a 7.50 bet, whose half is 3.75, and checks that the quarter survives
 * at the table and across a restart. One test compares the table with its model and deals on; the
 * other closes the table and starts the program again on the same data.
 */
#include <gtest/gtest.h>

#include "Journey.h"
#include "QuarterHand.h"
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

void LateSurrenderAfterThePeek(PlayerRecord& p) {
    SetOption(p, Opt::LateSurrender, true);
    SetOption(p, Opt::DealerPeeksOn10, true);
}

TEST_F(SurrenderQuarterJourney, ASevenFiftySurrenderKeepsThreeSeventyFive) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start(LateSurrenderAfterThePeek));
    test::SurrenderSevenFifty(j);
    EXPECT_EQ(j.TableShowsModel(), "");
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The table closed after the surrender by its close box: the next start opens with the money the
// table showed, quarter and all, though the Log keeps money in half dollars.
TEST_F(SurrenderQuarterJourney, TheNextStartOpensWithTheQuarter) {
    // Declared outside the block so that the amount outlives the first journey, which is gone
    // before the second program is built.
    Money shown;
    {
        Journey j(m_data, m_lock, TableFamily::DealerAtTop);
        ASSERT_TRUE(j.Start(LateSurrenderAfterThePeek));
        ASSERT_TRUE(GetOption(j.Player(), Opt::LogAllHands));
        test::SurrenderSevenFifty(j);
        // A fatal failure in the helper returns only from the helper, so the test has to stop
        // itself.
        if (HasFatalFailure()) return;
        shown = j.MoneyOfUser();
        // Whole half dollars would match even after rounding: 996.50 leaves 0 here, 996.25 leaves
        // 0.25.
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
