#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Journey.h"
#include "ProgramRun.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/BetAmounts.h"
#include "shell/PeekPanels.h"
#include "shell/TableRound.h"
#include "shuffle/ShuffleTableWiring.h"
#include "strategies/ProgramStrategyHost.h"
#include "strategies/StrategyTableRequest.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/HoverPeek.h"

namespace ovanta {
namespace {

using CountPeekRunTest = test::ProgramTest;

// Start-up shows the count panel with the count of a fresh shoe; after a deal of small cards the
// panel, its grid and the strategy warning's count lines show the count of the cards dealt, and
// the grid's segment counts the cards that reached the tray.
TEST_F(CountPeekRunTest, TheCountPeekShowsTheLiveCountAfterADeal) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Dealer Test"));
    ASSERT_TRUE(run.StartTable());
    ASSERT_TRUE(run.game.Table.GameStarted);
    PeekPanels& peeks = frmtableProbe::Peeks(run.table);
    ASSERT_EQ(peeks.pnlPeekA[1]->text(), QStringLiteral("Running Count: 0"));

    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    player.Players = 0;
    player.BurnCards = 0;
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, user, t.TableMinimum);
    // The user 2 and 3, the dealer a 4 up and a 5 down: three small cards shown.
    test::StackNext(t, {2, 4, 3, 5});
    run.round->DealRequested();
    ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);

    const float live = run.game.Count.RunningCount;
    ASSERT_NE(live, 0.0f);
    ASSERT_EQ(live, std::trunc(live));
    const QString line = QStringLiteral("Running Count: %1").arg(static_cast<int>(live));
    run.table.View().ShowCountPeek();
    EXPECT_EQ(peeks.pnlPeekA[1]->text(), line);
    EXPECT_EQ(peeks.GN[3]->item(1, 1)->text(), QStringLiteral(" %1").arg(static_cast<int>(live)));
    // The undealt shoe on the cards-left panel: four cards fewer than a full shoe.
    run.table.View().ShowPeekPanel(0);
    EXPECT_EQ(peeks.GN[0]->item(14, 1)->text(), QString::number(52 * t.DecksInPlay - 4));
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("peek/count-after-deal"));

    // The user's two cards reach the tray: the segment counts sum their count tags.
    ASSERT_NE(run.round->Context().Tracking, nullptr);
    for (int slot : {10 * user, 10 * user + 1})
        run.round->Context().Tracking->TrackDiscard(slot);
    const auto& tags = run.game.Strategy.CountTags;
    const int tenths = tags[2] + tags[3];
    ASSERT_NE(tenths, 0);
    run.table.View().ShowPeekPanel(3);
    ASSERT_GE(peeks.GN[3]->rowCount(), 24);
    EXPECT_EQ(peeks.GN[3]->item(23, 0)->text(), QStringLiteral("Segment Counts"));
    EXPECT_EQ(peeks.GN[3]->item(23, 1)->text().toDouble(), tenths / 10.0);
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("peek/count-grid-after-deal"));

    StrategyTableState state;
    ProgramStrategyHost host(run.game, run.services, state, &run.table);
    EXPECT_EQ(QString::fromStdString(host.CountPeekLines().Lines[1]), line);
}

// The middle button's action set to the count: a middle click on the felt puts the count panel
// over the table with the live count and stops the dealer's step timer; the deal takes the panel
// away.
TEST_F(CountPeekRunTest, TheCountButtonShowsThePanelUntilTheDeal) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Count Button"));
    ASSERT_TRUE(run.StartTable());
    PlayerRecord& player = run.game.Player();
    player.MouseButtonActions[1] = 1;
    SetOption(player, Opt::Insurance, false);
    PeekPanels& peeks = frmtableProbe::Peeks(run.table);
    ASSERT_FALSE(peeks.pnlpeek->isVisible());
    QTimer& steps = frmtableProbe::Timer1(run.table);
    steps.start(60000);  // the dealer's betting time running

    QWidget& felt = run.table.frmtableX();
    QTest::mouseClick(&felt, Qt::MiddleButton, {}, felt.rect().center());
    EXPECT_TRUE(peeks.pnlpeek->isVisible());
    EXPECT_EQ(peeks.pnlPeekA[1]->text(), QStringLiteral("Running Count: 0"));
    EXPECT_FALSE(steps.isActive());
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("peek/count-panel-shown"));

    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    test::StakeUser(t, user, t.TableMinimum);
    run.round->DealRequested();
    ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
    EXPECT_FALSE(peeks.pnlpeek->isVisible());
    EXPECT_FALSE(peeks.CountPeekShown());
}

// The pointer resting on the tray's count spot shows the counts and, as every showing of them
// does, stops the dealer's step timer: a dealer who doesn't wait for bets waits while the player
// reads the count.
TEST_F(CountPeekRunTest, TheCountSpotHoldsTheDealerWhileThePlayerReads) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        p.DealerSpeeds[2] = 0;    // the slowest bar: betting time enough to reach the spot
        p.ShownStatGrids[3] = 0;  // the spot opens its panel (Customize Stats)
    }));
    ASSERT_TRUE(j.UntilBet()) << j.State();
    QTimer& steps = frmtableProbe::Timer1(j.Window());
    ASSERT_TRUE(steps.isActive()) << "the dealer's betting time runs";
    const TableLayout& l = j.TheGame().Layout;
    const Rect16& spot = l.PeekZones[3];
    const int bottom = spot.Bottom - HoverPeekMargin(l.SizeClass);
    test::SystemInput::MouseMove(j.Canvas(), QPoint((spot.Left + spot.Right) / 2, (spot.Top + bottom) / 2));
    QFrame* counts = frmtableProbe::Peeks(j.Window()).pnlPeekN[3];
    ASSERT_TRUE(j.Until([&] { return counts->isVisible(); }, 3000, "the count panel"));
    EXPECT_FALSE(steps.isActive()) << "the dealer deals while the player reads the count";
}

}  // namespace
}  // namespace ovanta
