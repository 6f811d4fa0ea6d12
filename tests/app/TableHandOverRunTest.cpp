#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMoveEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "ProgramRun.h"
#include "drills/DrillsTools.h"
#include "drills/frmdrills.h"
#include "helper/Helper.h"
#include "play/TablePlay.h"
#include "round/HandMoney.h"
#include "settings/SettingsTools.h"
#include "settings/frmenvopt.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "strategies/StrategyTableRequest.h"
#include "support/SystemInput.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

using TableHandOverRun = test::ProgramTest;

// The drills' "Exit back to Game" and the Settings' OK, between rounds: the table comes back as it
// was. The rack is drawn on the shown table, both accuracy panels of the realistic table show
// again, no window waits for an answer, and the keys and the right button work.
TEST_F(TableHandOverRun, DrillsAndSettingsGiveTheTableBack) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Hand Over"));
    ASSERT_TRUE(run.StartTable());
    run.table.show();
    TableModel& t = run.game.Table;
    ASSERT_TRUE(t.GameStarted);
    ASSERT_FALSE(t.HandInProgress);
    TableControls& controls = frmtableProbe::Controls(run.table);
    // A new player's realistic table with the dealer at the top shows both accuracy panels.
    ASSERT_TRUE(controls.pnlerr->isVisibleTo(&run.table));
    ASSERT_TRUE(controls.PnlErrB->isVisibleTo(&run.table));
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const QRgb paint = qRgb(255, 0, 255);

    const auto drills = [&] {
        bool seen = false;
        test::WhenShown<frmdrills>([](frmdrills& screen) { screen.Exit->click(); }, &seen);
        emit run.table.Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
        EXPECT_TRUE(seen);
    };
    const auto settings = [&] {
        bool seen = false;
        test::WhenShown<frmenvopt>([](frmenvopt& dialog) { test::Click(dialog, "cmdOptOK"); }, &seen);
        emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
        EXPECT_TRUE(seen);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {{"drills", drills}, {"settings", settings}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Whatever the shown table held is gone: the way back must draw the rack again.
        run.services.Surfaces.frmtableX.fill(paint);
        way();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(run.table.isVisible());
        EXPECT_TRUE(controls.pnlerr->isVisibleTo(&run.table));
        EXPECT_TRUE(controls.PnlErrB->isVisibleTo(&run.table));
        const ChipTable& chips = run.services.Chips;
        const TableLayout& l = run.game.Layout;
        int stacks = 0;
        for (std::size_t k = 0; k < 7; ++k) {
            if (chips.BankChipCounts[k] <= 0) continue;
            ++stacks;
            const Point16 at = l.BankPos[k];
            EXPECT_NE(run.services.Surfaces.frmtableX.pixel(at.X + l.ChipSize.Width / 2,
                                                            at.Y + l.ChipSize.Height / 2),
                      paint)
                << "rack stack " << k;
        }
        EXPECT_GT(stacks, 0);

        // The keys bet and clear; the right button offers the bet menu.
        const Money bankroll = t.Bankroll;
        QTest::keyClick(&run.table, Qt::Key_B);
        EXPECT_EQ(t.Bets(2, user), t.TableMinimum);
        QTest::keyClick(&run.table, Qt::Key_0);
        EXPECT_EQ(t.Bets(2, user), Money());
        EXPECT_EQ(t.Bankroll, bankroll);
        const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
        QTest::mouseClick(&run.table.frmtableX(), Qt::RightButton, {}, felt);
        ASSERT_NE(run.input->Popup(), nullptr);
        EXPECT_EQ(run.input->Popup()->objectName(), QStringLiteral("PopB"));
        run.input->Popup()->close();
    }
}

// A rebuild onto a table without the bet accuracy panel takes it away; the play panel stays.
TEST_F(TableHandOverRun, ARebuildOntoAnotherTableHidesTheBetAccuracyPanel) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Hand Over"));
    ASSERT_TRUE(run.StartTable());
    run.table.show();
    TableControls& controls = frmtableProbe::Controls(run.table);
    ASSERT_TRUE(controls.PnlErrB->isVisibleTo(&run.table));
    SetOption(run.game.Player(), Opt::UltraReal, false);
    std::int16_t format = run.game.Player().TableFormat;
    ASSERT_TRUE(SwitchTableFormat(format, run.game, run.services, run.table).empty());
    EXPECT_TRUE(controls.pnlerr->isVisibleTo(&run.table));
    EXPECT_FALSE(controls.PnlErrB->isVisibleTo(&run.table));
}

using TableHandOverJourney = test::ProgramTest;

// A quick hand clicks "Exit back to Game" and types B at once, before the table is back in front.
// The B still bets on the table, and the dealer, who deals by himself, deals the user in.
TEST_F(TableHandOverJourney, AKeyTypedWithTheDrillsExitBetsOnTheTable) {
    test::Journey journey(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(journey.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, true); }));
    ASSERT_TRUE(journey.UntilBet());
    TableModel& t = journey.Table();
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    ASSERT_EQ(t.Bets(2, user), Money());
    // A hand that waits for the user's decision: a blackjack on either side ends the round inside
    // the deal's own waits, before the journey can see a hand in progress.
    ASSERT_TRUE(journey.StackDeal({10, 6}, 7, 10));
    test::ExitDriver drills;
    drills.Await("the drills screen", test::Modal<frmdrills>()).Then("Exit back to Game and B", [] {
        auto* screen = dynamic_cast<frmdrills*>(QApplication::activeModalWidget());
        const QPoint at = screen->Exit->rect().center();
        test::SystemInput::MouseMove(*screen->Exit, at);
        test::SystemInput::MousePress(*screen->Exit, at);
        test::SystemInput::MouseRelease(*screen->Exit, at);
        test::SystemInput::Tap(QLatin1Char('b'));
    });
    drills.Start();
    emit journey.Window().Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
    ASSERT_EQ(drills.Fault(), "");
    ASSERT_TRUE(drills.Done());
    journey.Watch();
    ASSERT_TRUE(journey.Until([&] { return t.HandInProgress || t.Bets(2, user) > Money(); }, 10000,
                              "a bet or a deal"));
    EXPECT_EQ(t.Bets(2, user), t.TableMinimum) << journey.State();
    ASSERT_TRUE(journey.Until([&] { return t.HandInProgress; }, 20000, "the deal"));
    EXPECT_TRUE(journey.UntilDecision()) << "the round was dealt without the user: " << journey.State();
    EXPECT_GT(journey.MostUserCards(), 0) << journey.State();
}

// A bet laid by `way` rides through the drills: opened from Tools > OVDrills and left by "Exit back to
// Game", the table comes back with the bet on its circle and the bankroll as it was.
void BetRidesThroughTheDrills(test::Journey& journey, test::InputWay way) {
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.UntilBet());
    TableModel& t = journey.Table();
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    if (way == test::InputWay::ChipDrag) {
        ASSERT_TRUE(journey.BetByMouse());
    } else {
        journey.Tap(QLatin1Char('b'));
        ASSERT_TRUE(journey.Until([&] { return t.Bets(2, user) > Money(); }, 5000, "the bet by key"));
    }
    const Money bet = t.Bets(2, user);
    const Money bankroll = t.Bankroll;
    test::ExitDriver drills;
    drills.Await("the drills screen", test::Modal<frmdrills>()).Click("Exit back to Game", [] {
        auto* screen = dynamic_cast<frmdrills*>(QApplication::activeModalWidget());
        return screen ? static_cast<QWidget*>(screen->Exit) : nullptr;
    });
    drills.Start();
    test::ClickMenuPath(journey.Window(), journey.Window().Tools().MenuPopup(),
                        {QStringLiteral("Tools"), QStringLiteral("OVDrills")});
    ASSERT_TRUE(journey.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(journey.Until([&] { return drills.Done() || !drills.Fault().empty(); }, 60000,
                              "the drills opened and left"));
    ASSERT_EQ(drills.Fault(), "");
    ASSERT_TRUE(journey.UntilBet());
    EXPECT_EQ(t.Bets(2, user).Raw(), bet.Raw()) << journey.State();
    EXPECT_EQ(t.Bankroll.Raw(), bankroll.Raw()) << journey.State();
    EXPECT_EQ(journey.TableShowsModel(), "");
    EXPECT_EQ(journey.TakesABetAndDeals(), "");
}

// What a window manager does with the table's window: it maps a window shown again in the state the
// program last asked for (the hint a minimise leaves stays "iconic" when the manager itself restores
// the window), and it restores a minimised window when the person brings it back.
class WindowManagerHint : public QObject {
  public:
    explicit WindowManagerHint(QWidget& window) : m_window(window) { window.installEventFilter(this); }
    void Restore() { test::SystemInput::WindowStateChange(m_window, Qt::WindowNoState); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && !event->spontaneous()) {
            m_iconic = m_window.isMinimized();
            // It takes the minimised window's frame off the screen: the window hears of a move.
            if (m_iconic)
                QTimer::singleShot(0, this, [this] {
                    QMoveEvent moved(m_window.pos(), m_window.pos());
                    QApplication::sendEvent(&m_window, &moved);
                });
        }
        if (event->type() == QEvent::Show && !event->spontaneous() && m_iconic)
            QTimer::singleShot(
                0, this, [this] { test::SystemInput::WindowStateChange(m_window, Qt::WindowMinimized); });
        return false;
    }

  private:
    QWidget& m_window;
    bool m_iconic = false;
};

// The table minimised with Esc and brought back by the window manager: the helper goes off the empty
// desktop with it and comes back above it, and "Exit back to Game" shows the table, not minimised.
TEST_F(TableHandOverJourney, ATableOnceMinimisedComesBackShownFromTheDrills) {
    test::Journey journey(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.UntilBet());
    frmtable& table = journey.Window();
    Helper* helper = journey.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(journey.Until([helper] { return helper->OnScreen(); }, 5000, "her above the table"));
    WindowManagerHint manager(table);
    journey.Front();
    test::SystemInput::TapKey(Qt::Key_Escape);
    ASSERT_TRUE(journey.Until([&table] { return table.isMinimized(); }, 5000, "the table minimised"));
    journey.Settle(100);
    EXPECT_FALSE(helper->OnScreen()) << "she stays on the empty desktop";
    manager.Restore();
    ASSERT_TRUE(journey.Until([&table] { return !table.isMinimized(); }, 5000, "the table brought back"));
    EXPECT_TRUE(journey.Until([helper] { return helper->OnScreen(); }, 5000, "her back above the table"));

    test::ExitDriver drills;
    drills.Await("the drills screen", test::Modal<frmdrills>()).Click("Exit back to Game", [] {
        auto* screen = dynamic_cast<frmdrills*>(QApplication::activeModalWidget());
        return screen ? static_cast<QWidget*>(screen->Exit) : nullptr;
    });
    drills.Start();
    test::ClickMenuPath(table, table.Tools().MenuPopup(),
                        {QStringLiteral("Tools"), QStringLiteral("OVDrills")});
    ASSERT_TRUE(journey.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(journey.Until([&] { return drills.Done() || !drills.Fault().empty(); }, 60000,
                              "the drills opened and left"));
    ASSERT_EQ(drills.Fault(), "");
    journey.Settle(300);
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(table.isMinimized()) << "back from the drills the table stays minimised";
    ASSERT_TRUE(journey.UntilBet());
    EXPECT_EQ(journey.TakesABetAndDeals(), "");
}

TEST_F(TableHandOverJourney, ABetByMouseStaysOnTheCircleThroughTheDrills) {
    test::Journey journey(m_data, m_lock, test::TableFamily::DealerAtTop);
    BetRidesThroughTheDrills(journey, test::InputWay::ChipDrag);
}

TEST_F(TableHandOverJourney, ABetByKeyStaysOnTheCircleThroughTheDrills) {
    test::Journey journey(m_data, m_lock, test::TableFamily::DealerAtTop);
    BetRidesThroughTheDrills(journey, test::InputWay::Key);
}

}  // namespace
}  // namespace ovanta
