#include <gtest/gtest.h>

#include <QTest>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/PlayerFile.h"
#include "shell/PeekPanelModel.h"
#include "shell/PeekRefresh.h"
#include "shell/TableRound.h"
#include "support/SystemInput.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

namespace SI = test::SystemInput;
using SessionFiguresRunTest = test::ProgramTest;

// Ann's composed table in its plain look, the user seated; false when it did not open so.
bool OpenPlain(test::ComposedRun& run) {
    return run.StartTable() && test::PlainTopTable(run.game, run.services, run.table) &&
           run.game.Table.UserSpots.First > 0;
}

// A deal of `bet` on the user's seat from a fresh shoe: 19 against the dealer's 6, 10 and a drawn 2.
void DealNineteen(test::ComposedRun& run, Money bet) {
    TableModel& t = run.game.Table;
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, t.UserSpots.First, bet);
    test::StackNext(t, {10, 6, 9, 12, 2});
    run.round->DealRequested();
}

// A new player's deals at the composed table: each one counts into the session figures that the
// Bankroll panel shows (Rounds Played, Total Initial Bets, Low and Top Bet), saved with the player.
TEST_F(SessionFiguresRunTest, EveryDealCountsIntoTheBankrollPanelAndIsSaved) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Ann"));
    ASSERT_TRUE(OpenPlain(run));
    TableModel& t = run.game.Table;
    for (const int bet : {10, 25}) {
        DealNineteen(run, Money::FromWhole(bet));
        ASSERT_TRUE(t.UserToPlay);
        QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
        ASSERT_FALSE(t.HandInProgress);
    }
    RefreshPeekData(run.game);
    const PlayerRecord::SessionExtremesGroup& shown = run.game.Peek.SessionExtremes;
    EXPECT_EQ(shown.Rounds, 2);
    EXPECT_EQ(shown.BetSum, Money::FromWhole(35));
    EXPECT_EQ(shown.LowBet, Money::FromWhole(10));
    EXPECT_EQ(shown.TopBet, Money::FromWhole(25));

    PlayerRecord saved;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.SessionExtremes.Rounds, 2);
    EXPECT_EQ(saved.SessionExtremes.LowBet, Money::FromWhole(10));
}

// A deal refused by a bet check was counted by its bookkeeping: it gives the bankroll figures the
// money the user holds, as a round's end would.
TEST_F(SessionFiguresRunTest, ARefusedDealCountsWithTheMoneyHeld) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Ann"));
    ASSERT_TRUE(OpenPlain(run));
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, user, t.TableMaximum + Money::FromWhole(5));
    run.round->DealRequested();
    ASSERT_FALSE(t.HandInProgress);
    ASSERT_EQ(t.Bets(2, user), t.TableMaximum + Money::FromWhole(5)) << "the deal was not refused";
    RefreshPeekData(run.game);
    const PlayerRecord::SessionExtremesGroup& shown = run.game.Peek.SessionExtremes;
    EXPECT_EQ(shown.Rounds, 1);
    EXPECT_EQ(shown.BankrollLow, Money::FromWhole(1000));
    EXPECT_EQ(shown.BankrollHigh, Money::FromWhole(1000));
    EXPECT_EQ(shown.BankrollSum, Money::FromWhole(1000));
}

// A round played to its end, the next dealt and the table closed by its close box while the user is
// to act: the round cut short counts as the deal counted it, with the money the player left with,
// so after the next start the Bankroll panel's average lies between its low and its high.
TEST_F(SessionFiguresRunTest, ARoundCutShortByACloseCountsWithTheMoneyLeftWith) {
    const QString name = QStringLiteral("Ann");
    {
        test::ComposedRun run(m_data, m_lock, name);
        ASSERT_TRUE(OpenPlain(run));
        TableModel& t = run.game.Table;
        // 19 against 16: $10 won. Then 19 again, closed at the decision.
        for (int round = 0; round < 2; ++round) {
            DealNineteen(run, Money::FromWhole(10));
            ASSERT_TRUE(t.UserToPlay);
            if (round == 0) QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
        }
        ASSERT_TRUE(t.HandInProgress);
        SI::CloseRequest(run.table);
        SI::Settle(50);
        ASSERT_TRUE(t.TableClosed);
    }
    test::ComposedRun again(m_data, m_lock, [](frmwho& who) { test::Click(who, "cmdPlay"); });
    ASSERT_TRUE(again.StartTable());
    RefreshPeekData(again.game);
    const std::vector<PeekGridRow> shown = PeekGridRows(1, again.game.Peek);
    const auto row = [&shown](const char* label) {
        for (const PeekGridRow& r : shown)
            if (r.Label == label) return r.Value;
        return std::string("(no row)");
    };
    EXPECT_EQ(row("Rounds Played"), "2");
    EXPECT_EQ(row("Total Initial Bets"), "20");
    EXPECT_EQ(row("Bankroll Low"), "1010");
    EXPECT_EQ(row("Bankroll High"), "1010");
    EXPECT_EQ(row("Bankroll Average"), "1010");
}

}  // namespace
}  // namespace ovanta
