#include <gtest/gtest.h>

#include <QTest>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/PlayerFile.h"
#include "shell/PeekRefresh.h"
#include "shell/TableRound.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using SessionFiguresRunTest = test::ProgramTest;

// A new player's deals at the composed table: each one counts into the session figures that the
// Bankroll panel shows (Rounds Played, Total Initial Bets, Low and Top Bet), saved with the player.
TEST_F(SessionFiguresRunTest, EveryDealCountsIntoTheBankrollPanelAndIsSaved) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Ann"));
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    // 19 against the dealer's 6, 10 and a drawn 2.
    for (const int bet : {10, 25}) {
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        run.round->OpenPlay();
        test::StakeUser(t, user, Money::FromWhole(bet));
        test::StackNext(t, {10, 6, 9, 12, 2});
        run.round->DealRequested();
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

}  // namespace
}  // namespace ovanta
