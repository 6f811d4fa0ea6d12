#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "charts/frmgraphs.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillFrame.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillWindow.h"
#include "drills/TestScriptModel.h"
#include "drills/frmChipsD.h"
#include "drills/frmOVTest.h"
#include "drills/frmcount.h"
#include "drills/frmdrills.h"
#include "drills/frmfull.h"
#include "engine/TableSettings.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/TableCanvas.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "shuffle/frmstrip.h"
#include "stats/LogTree.h"
#include "stats/frmlogs.h"
#include "stats/frmss.h"
#include "strategies/frmdefine.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;

using test::ExitDriver;
using test::Modal;

frmdrills* Screen() {
    return qobject_cast<frmdrills*>(QApplication::activeModalWidget());
}

// The drill button of `index` on the drills screen.
ExitDriver::Find DrillButton(int index) {
    return [index]() -> QWidget* {
        frmdrills* screen = Screen();
        return screen ? screen->DrillButtons[static_cast<std::size_t>(index)] : nullptr;
    };
}

// A drill's own Exit: the option page's Exit of a drill window, OVTest's Exit tool.
ExitDriver::Find DrillExit() {
    return []() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* drill = dynamic_cast<DrillWindow*>(modal)) return drill->ExitOptions;
        if (auto* tests = qobject_cast<frmOVTest*>(modal))
            return tests->BBar->widgetForAction(tests->Tool(QStringLiteral("exit2")));
        return nullptr;
    };
}

// The button, or the tool bar's button of the action, of that name in the active modal window.
ExitDriver::Find Named(const char* name) {
    return [name]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return nullptr;
        const QString objectName = QString::fromLatin1(name);
        if (auto* button = modal->findChild<QAbstractButton*>(objectName)) return button;
        for (QToolBar* bar : modal->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->objectName() == objectName) return bar->widgetForAction(action);
        return nullptr;
    };
}

ExitDriver::Find ScreenExit() {
    return []() -> QWidget* { return Screen() ? Screen()->Exit : nullptr; };
}

// The drills screen back and usable after the drill: up, modal and its buttons enabled.
void DrillAndBack(ExitDriver& d, int index) {
    d.Await("the drills screen", Modal<frmdrills>())
        .Click("the drill's button", DrillButton(index))
        .Await("the drill",
               [] {
                   QWidget* modal = QApplication::activeModalWidget();
                   return modal != nullptr && qobject_cast<frmdrills*>(modal) == nullptr ? modal : nullptr;
               })
        .Click("the drill's own Exit", DrillExit())
        .Await("the drills screen back", Modal<frmdrills>());
}

// The shoe as the table holds it.
struct ShoeFacts {
    std::vector<std::int16_t> Cards;
    std::int16_t Dealt = 0;
    bool operator==(const ShoeFacts&) const = default;
};

// A new player's program at the table, played by mouse through the window system.
class TableJourney {
  public:
    TableJourney(const std::filesystem::path& data, const std::filesystem::path& lock,
                 const test::WholeProgram::Choose& choose = {})
        : m_run(
              data, lock, [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Journey Walker")); },
              nullptr, choose) {}

    test::WholeProgram& Run() { return m_run; }
    TableModel& Table() { return m_run.game.Table; }
    ShoeFacts Shoe() { return {Table().ShoeState.ShoeCards, Table().ShoeState.CardsDealt}; }

    // `dealerWaits`: the journey deals by its own mouse. A dealer dealing by himself at the end of
    // the fastest betting time would race its bet on a slow machine.
    bool Start(bool dealerWaits = true) {
        if (!m_run.Start()) return false;
        // The fastest speeds of the Settings' bars; the waits stay real.
        PlayerRecord& player = m_run.game.Player();
        player.DealerSpeeds = {100, 100, 100, 100};
        player.PlayerSpeed = 2;
        SetOption(player, Opt::DealerDoesntWaitForBet, !dealerWaits);
        ApplyTableSettings(player, m_run.game.Start.Run);
        m_run.Activate();
        m_felt = test::CleanFelt(m_run.services.Surfaces);
        return Table().GameStarted;
    }

    // Bets one chip by dragging it from the rack to the circle, deals by a click on the deal control
    // and stands by strokes sideways until the round is over. Returns the first fault, empty if none.
    std::string BetAndDealByMouse(const QString& picture = {}) {
        if (!WaitFor([this] { return Betting(); }, 30000)) return "the table never took a bet: " + State();
        TableModel& t = Table();
        const TableLayout& l = m_run.game.Layout;
        const ChipTable& chips = m_run.services.Chips;
        const int user = t.UserSpots.First;
        int stack = 0;
        for (int k = 0; k < 7; ++k)
            if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0 &&
                chips.ChipValue[static_cast<std::size_t>(6 - k)] >= t.TableMinimum) {
                stack = k;
                break;
            }
        const int count = chips.BankChipCounts[static_cast<std::size_t>(stack)];
        const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
        const QPoint top(rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2);
        const Point16 circle = l.BetPos(user);
        const QPoint place(circle.X + l.ChipSize.Width * 3 / 2, circle.Y + l.ChipSize.Height / 2);
        Input::Drag(Canvas(), top, place);
        if (!WaitFor([&] { return t.Bets(2, user) > Money() && t.DragState == DragStates::Idle; }, 5000))
            return "the chip dragged to the circle made no bet: " + State();
        const std::uint32_t epoch = t.RoundEpoch;
        // A round with no decision of the user's (a blackjack found by the dealer's peek) deals
        // and ends inside the program's own waits: a timer sees the user's card.
        bool dealt = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            dealt = dealt ||
                    (t.RoundEpoch != epoch && t.HandCardValues[static_cast<std::size_t>(10 * user)] != 0);
        });
        watch.start(1);
        TableCanvas& deal = *frmtableProbe::Controls(m_run.table).cmdcont;
        Input::Click(deal, deal.rect().center());
        if (!WaitFor([&] { return dealt; }, 20000))
            return "a click on the deal control dealt no cards: " + State();
        watch.stop();
        bool pictured = false;
        int tries = 0;
        std::pair<std::int16_t, decltype(t.HandCardValues)> last{-1, {}};
        QElapsedTimer clock;
        clock.start();
        while (t.HandInProgress || t.Phase != RoundPhase::Betting) {
            if (clock.elapsed() > 480000) {
                test::SaveScreenshot(m_run.table, QStringLiteral("journeys/round-never-ended"));
                return "the round never ended: " + State();
            }
            const bool idle = m_run.services.TableWaits->Depth() == 0 &&
                              !m_run.table.ViewAdapter().FlyingStack().ChipsMoving;
            if (t.InsuranceOfferOpen || (t.UserToPlay && t.HandInProgress && idle)) {
                if (t.UserToPlay && !pictured) {
                    pictured = true;
                    for (int slot : {10 * user, 10 * user + 1})
                        if (test::ShareOffFelt(m_run.services.Surfaces.frmtableX, m_felt,
                                               test::CardRect(m_run.game, slot)) < 0.5)
                            return "the user's card " + std::to_string(slot) + " is not drawn";
                    if (!picture.isEmpty()) test::SaveScreenshot(m_run.table, picture);
                }
                // The same decision still open: the last play was held as a wrong one (the new
                // player's play correction), so the next way is tried.
                const auto now = std::make_pair(t.CurrentHand, t.HandCardValues);
                tries = now == last ? tries + 1 : 0;
                last = now;
                const QPoint from(Canvas().width() / 2 - 60, Canvas().height() / 3);
                if (t.InsuranceOfferOpen || tries % 5 == 0) {
                    // A stroke sideways over the felt stands (or passes the insurance).
                    Input::Drag(Canvas(), from, from + QPoint(120, 0), 6, 15);
                } else if (tries % 5 == 1) {
                    // A stroke down hits.
                    Input::Drag(Canvas(), from, from + QPoint(0, 120), 6, 15);
                } else {
                    // Double, split or surrender have no stroke: their keys.
                    Input::Tap(QLatin1String("dpr").at(tries % 5 - 2));
                }
                Input::Settle(300);
            } else {
                Input::Settle(10);
            }
        }
        return {};
    }

    // The table's command `name` as a person opens it from its menu: the menu's opening stops the
    // dealer's step timer, so the dealer deals no bet left riding behind the command's window.
    void OpenFromMenu(const QString& name) {
        for (QMenu* menu : m_run.table.findChildren<QMenu*>())
            for (QAction* tool : menu->actions())
                if (ToolBands::NameOf(*tool).compare(name, Qt::CaseInsensitive) == 0)
                    emit menu->aboutToShow();
        emit m_run.table.Tools().ToolTriggered(QStringLiteral("Controls"), name);
    }

    std::string State() {
        const TableModel& t = Table();
        QWidget* modal = QApplication::activeModalWidget();
        return "phase " + std::to_string(static_cast<int>(t.Phase)) + ", hand in progress " +
               std::to_string(t.HandInProgress) + ", user to play " + std::to_string(t.UserToPlay) +
               ", waits " + std::to_string(m_run.services.TableWaits->Depth()) + ", table away " +
               std::to_string(t.TableAway) + ", table shown " + std::to_string(m_run.table.isVisible()) +
               ", modal " + (modal ? modal->objectName().toStdString() : std::string("none"));
    }

  private:
    QWidget& Canvas() { return m_run.table.frmtableX(); }

    bool Betting() {
        const TableModel& t = Table();
        return m_run.table.isVisible() && QApplication::activeModalWidget() == nullptr &&
               t.Phase == RoundPhase::Betting && !t.HandInProgress && !t.ComputerBetWait && !t.TableAway &&
               t.DragState == DragStates::Idle && m_run.services.TableWaits->Depth() == 0 &&
               !m_run.table.ViewAdapter().FlyingStack().ChipsMoving;
    }

    static bool WaitFor(const std::function<bool()>& done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            Input::Settle(10);
        }
        return true;
    }

    test::WholeProgram m_run;
    QImage m_felt;
};

// One way out of one window opened from the table.
struct ExitRow {
    const char* Sentence;
    const char* Tool;  // the table's tool that opens the window
    std::function<void(ExitDriver&)> Leave;
    const char* Picture = nullptr;
    std::function<void(PlayerRecord&)> Before = {};  // what the player had set before
};

void PrintTo(const ExitRow& row, std::ostream* out) {
    *out << row.Sentence;
}

const ExitRow kTableRows[] = {
    {"The drills screen left by Exit back to Game.", "drills",
     [](ExitDriver& d) {
         d.Await("the drills screen", Modal<frmdrills>()).Click("Exit back to Game", ScreenExit());
     }},
    {"The drills screen left by Esc.", "drills",
     [](ExitDriver& d) { d.Await("the drills screen", Modal<frmdrills>()).Key("Esc", Qt::Key_Escape); }},
    {"The drills screen left by its close box.", "drills",
     [](ExitDriver& d) { d.Await("the drills screen", Modal<frmdrills>()).CloseBox(); }},
    {"The Flash Card drill left by its own Exit, then the drills screen by Exit back to Game.", "drills",
     [](ExitDriver& d) {
         DrillAndBack(d, 0);
         d.Click("Exit back to Game", ScreenExit());
     }},
    {"The Counting drill left by its own Exit, then the drills screen by Exit back to Game.", "drills",
     [](ExitDriver& d) {
         DrillAndBack(d, 2);
         d.Click("Exit back to Game", ScreenExit());
     },
     "journeys/after-drill-exit"},
    {"Every drill left by its own Exit in turn, then the drills screen by its close box.", "drills",
     [](ExitDriver& d) {
         for (const int drill : {1, 3, 4, 5, 6})
             DrillAndBack(d, drill);
         d.CloseBox();
     }},
    {"Settings left by OK without a change.", "settings",
     [](ExitDriver& d) { d.Await("Settings", Modal<frmenvopt>()).Click("OK", Named("cmdOptOK")); }},
    {"Settings left by Esc.", "settings",
     [](ExitDriver& d) { d.Await("Settings", Modal<frmenvopt>()).Key("Esc", Qt::Key_Escape); }},
    {"Settings left by its close box.", "settings",
     [](ExitDriver& d) { d.Await("Settings", Modal<frmenvopt>()).CloseBox(); }},
    {"OVShuffle left by its Exit while tracking stays on.", "ovshuffle",
     [](ExitDriver& d) { d.Await("OVShuffle", Modal<frmstrip>()).Click("Exit", Named("Exit")); }, nullptr,
     [](PlayerRecord& p) { p.TrackingOn = -1; }},
    {"OVShuffle left by its close box while tracking stays on.", "ovshuffle",
     [](ExitDriver& d) { d.Await("OVShuffle", Modal<frmstrip>()).CloseBox(); }, nullptr,
     [](PlayerRecord& p) { p.TrackingOn = -1; }},
    {"Table Format left by Esc.", "table format",
     [](ExitDriver& d) { d.Await("Table Format", Modal<frmtabf3>()).Key("Esc", Qt::Key_Escape); }},
    {"Table Format left by its close box.", "table format",
     [](ExitDriver& d) { d.Await("Table Format", Modal<frmtabf3>()).CloseBox(); }},
    {"Maintain Logs left by its close box.", "maintain logs",
     [](ExitDriver& d) { d.Await("Maintain Logs", Modal<frmlogs>()).CloseBox(); }},
    {"Display Playing Logs left by its close box.", "display playing logs",
     [](ExitDriver& d) { d.Await("the spread sheet", Modal<frmss>()).CloseBox(); }},
    {"Define Playing Strategy left by its Exit.", "define playing strategy",
     [](ExitDriver& d) { d.Await("the wizard", Modal<frmdefine>()).Click("Exit", Named("Exit")); }},
    {"Define Playing Strategy left by Esc.", "define playing strategy",
     [](ExitDriver& d) { d.Await("the wizard", Modal<frmdefine>()).Key("Esc", Qt::Key_Escape); }},
    {"Define Playing Strategy left by its close box.", "define playing strategy",
     [](ExitDriver& d) { d.Await("the wizard", Modal<frmdefine>()).CloseBox(); }},
};

class WindowExits : public test::ProgramTest, public ::testing::WithParamInterface<ExitRow> {};

// The window opened from the table between rounds and left by one of its exits: the table takes
// a bet and deals a round by mouse, from the shoe it had.
TEST_P(WindowExits, TheTableDealsOnFromTheSameShoe) {
    const ExitRow& row = GetParam();
    TableJourney journey(m_data, m_lock);
    ASSERT_TRUE(journey.Start());
    if (row.Before) row.Before(journey.Run().game.Player());
    // A round first, so that the shoe is a dealt one.
    ASSERT_EQ(journey.BetAndDealByMouse(), "");
    const ShoeFacts before = journey.Shoe();
    ExitDriver driver;
    row.Leave(driver);
    driver.Start();
    journey.OpenFromMenu(QString::fromLatin1(row.Tool));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(journey.Run().table.isVisible());
    EXPECT_TRUE(journey.Shoe() == before) << "the shoe was made afresh";
    EXPECT_EQ(journey.BetAndDealByMouse(row.Picture ? QString::fromLatin1(row.Picture) : QString()), "");
}

INSTANTIATE_TEST_SUITE_P(Journeys, WindowExits, ::testing::ValuesIn(kTableRows));

// "/DR": every drill left by its own Exit brings the drills screen back, still usable, and only its
// own Exit ends the program.
using LogJourney = test::ProgramTest;

// Maintain Logs' Graphs on the current session, the charts and Maintain Logs left by their close
// boxes; then Display Playing Logs from the table lists the session's hands and is left by its
// close box, and the table deals on.
TEST_F(LogJourney, DisplayPlayingLogsAfterTheChartsOfMaintainLogs) {
    TableJourney journey(m_data, m_lock);
    ASSERT_TRUE(journey.Start());
    ASSERT_EQ(journey.BetAndDealByMouse(), "");
    ExitDriver logs;
    logs.Await("Maintain Logs", Modal<frmlogs>())
        .Then("select the session",
              [] {
                  auto* window = qobject_cast<frmlogs*>(QApplication::activeModalWidget());
                  for (const LogTreeNode& node : window->Tree().Nodes)
                      if (node.Key.Which == LogTreeKey::Level::Session) window->Select({node.Key});
              })
        .Click("Graphs",
               [] {
                   return QApplication::activeModalWidget()->findChild<QPushButton*>(
                       QStringLiteral("cmdgraphit"));
               })
        .Await("the charts", Modal<frmgraphs>())
        .CloseBox()
        .Await("Maintain Logs back", Modal<frmlogs>())
        .CloseBox();
    logs.Start();
    journey.OpenFromMenu(QStringLiteral("maintain logs"));
    ASSERT_EQ(logs.Fault(), "");
    QString caption;
    ExitDriver sheet;
    sheet.Await("the spread sheet", Modal<frmss>())
        .Then("read its scope",
              [&caption] { caption = qobject_cast<frmss*>(QApplication::activeModalWidget())->Caption(); })
        .CloseBox();
    sheet.Start();
    journey.OpenFromMenu(QStringLiteral("display playing logs"));
    EXPECT_EQ(sheet.Fault(), "");
    EXPECT_FALSE(caption.startsWith(QStringLiteral("Custom"))) << caption.toStdString();
    EXPECT_FALSE(caption.endsWith(QStringLiteral("through 0)"))) << caption.toStdString();
    EXPECT_EQ(journey.BetAndDealByMouse(), "");
}

using PausedTableJourney = test::ProgramTest;

// Z pauses the table of a dealer who deals by himself between rounds; the drills from the menu, a
// counting run launched and stopped, the drill's Exit and Exit back to Game: the table stays paused
// (it deals nothing by itself), its menu opens Settings, and it deals when the person bets and deals.
TEST_F(PausedTableJourney, TheDrillsLeaveAPausedTablePausedAndItsMenuAtHand) {
    TableJourney journey(m_data, m_lock);
    ASSERT_TRUE(journey.Start(false));
    TableModel& t = journey.Table();
    frmtable& table = journey.Run().table;
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    // The pause comes before the person's first bet: a round the dealer deals by himself before it
    // is one without the user, and the pause outlasts it.
    Input::Tap(QLatin1Char('z'));
    Input::Settle(300);
    const auto status = [&table] { return frmtableProbe::Controls(table).statbox->text(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains(QStringLiteral("Game Paused")); }, 3000))
        << status().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.Phase == RoundPhase::Betting && !t.HandInProgress; }, 30000))
        << journey.State();
    ExitDriver drills;
    drills.Await("the drills screen", Modal<frmdrills>())
        .Click("Counting Drills", DrillButton(2))
        .Await("the counting drill", Modal<DrillWindow>())
        .Click("Launch", [] { return dynamic_cast<DrillWindow*>(QApplication::activeModalWidget())->Launch; })
        .Then("a moment of the run", [] { Input::Settle(1500); })
        .Click("Stop", [] { return dynamic_cast<DrillWindow*>(QApplication::activeModalWidget())->Start; })
        .Click("Exit of the drill screen",
               [] { return dynamic_cast<DrillWindow*>(QApplication::activeModalWidget())->ExitDrill; })
        .Click("the drill's own Exit", DrillExit())
        .Await("the drills screen back", Modal<frmdrills>())
        .Click("Exit back to Game", ScreenExit());
    drills.Start();
    emit table.Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
    ASSERT_EQ(drills.Fault(), "");
    ASSERT_TRUE(drills.Done());
    const std::uint32_t epoch = t.RoundEpoch;
    Input::Settle(6000);
    EXPECT_EQ(t.RoundEpoch, epoch) << "the paused table dealt by itself: " << journey.State();
    EXPECT_FALSE(t.HandInProgress) << journey.State();
    ExitDriver settings;
    settings.Await("Settings", Modal<frmenvopt>()).Key("Esc", Qt::Key_Escape);
    settings.Start();
    emit table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
    EXPECT_EQ(settings.Fault(), "");
    EXPECT_TRUE(settings.Done()) << "Settings did not open: " << journey.State();
    EXPECT_EQ(journey.BetAndDealByMouse(), "");
}

using DrillsOnlyJourney = test::ProgramTest;

TEST_F(DrillsOnlyJourney, EveryDrillExitBringsTheScreenBack) {
    {
        TableJourney first(m_data, m_lock);
        ASSERT_TRUE(first.Run().Start());
    }
    TableJourney journey(m_data, m_lock, [](ProgramChoices& choices) { choices.Start.DrillsOnly = true; });
    ExitDriver driver;
    int backs = 0;
    for (const int drill : {0, 1, 2, 3, 4, 5, 6}) {
        DrillAndBack(driver, drill);
        driver.Then("count the screen back", [&backs] { ++backs; });
    }
    driver.Click("the drills screen's Exit", ScreenExit());
    driver.Start();
    const Startup::Outcome outcome = journey.Run().Start([](frmwho&) {});
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_EQ(backs, 7);
    EXPECT_FALSE(outcome.Continue);
    EXPECT_FALSE(journey.Run().table.isVisible());
}

// Esc acts as the Exit on show: every drill's option page and OVTest close by it, and the chip
// drill's results page goes back to its options by it.
TEST_F(DrillsOnlyJourney, EscLeavesEveryDrillPage) {
    {
        TableJourney first(m_data, m_lock);
        ASSERT_TRUE(first.Run().Start());
    }
    TableJourney journey(m_data, m_lock, [](ProgramChoices& choices) { choices.Start.DrillsOnly = true; });
    const auto chips = [] { return dynamic_cast<frmChipsD*>(QApplication::activeModalWidget()); };
    ExitDriver driver;
    int backs = 0;
    for (const int drill : {0, 1, 2, 3, 5, 6})
        driver.Await("the drills screen", Modal<frmdrills>())
            .Click("the drill's button", DrillButton(drill))
            .Await("the drill",
                   [] {
                       QWidget* modal = QApplication::activeModalWidget();
                       return modal != nullptr && qobject_cast<frmdrills*>(modal) == nullptr ? modal
                                                                                             : nullptr;
                   })
            .Key("Esc", Qt::Key_Escape)
            .Await("the drills screen back", Modal<frmdrills>())
            .Then("count the screen back", [&backs] { ++backs; });
    bool optionsBack = false;
    driver.Click("Chip Drills", DrillButton(4))
        .Await("the chip drill", Modal<frmChipsD>())
        .Then("one total",
              [&chips] {
                  chips()->TestCountBox->setText(QStringLiteral("1"));
                  chips()->TimerMode[2]->setChecked(true);
              })
        .Click("Launch", [&chips] { return chips() ? chips()->Launch : nullptr; })
        .Until("the question", [&chips] { return chips() && chips()->Drill().Frame().QuestionOpen; })
        .Then("the total typed",
              [&chips] {
                  chips()->AnswerBox->setText(QString::number(chips()->Drill().Question().Total));
                  chips()->AnswerBox->setFocus();
              })
        .Key("Enter", Qt::Key_Return)
        .Until("the results",
               [&chips] {
                   return chips() && chips()->Results->isVisible() && !chips()->Drill().Frame().Running;
               })
        .Key("Esc", Qt::Key_Escape)
        .Until("the options", [&chips] { return chips() && chips()->Pages->currentIndex() == 0; })
        .Then("the options noted", [&optionsBack] { optionsBack = true; })
        .Key("Esc", Qt::Key_Escape)
        .Await("the drills screen back", Modal<frmdrills>())
        .Key("Esc", Qt::Key_Escape);
    driver.Start();
    const Startup::Outcome outcome = journey.Run().Start([](frmwho&) {});
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_EQ(backs, 6);
    EXPECT_TRUE(optionsBack);
    EXPECT_FALSE(outcome.Continue);
}

using TestScriptJourney = test::ProgramTest;

// Clicks the right cell of the drill window's answer pad while a question is open: a new player
// answers on the pad, and after a miss the pad shows the right cell to go on by.
template <class Window>
bool ClickOpenAnswer(QWidget* modal) {
    auto* w = dynamic_cast<Window*>(modal);
    if (w == nullptr) return false;
    const DrillFrame& f = w->Drill().Frame();
    if (!f.QuestionOpen || !w->Pad->isVisible()) return true;
    const PlacedAnswer& a = w->Drill().Answer();
    Input::Click(*w->Pad, QPoint(a.X[0] + 20, a.Y[0] + 17));
    return true;
}

// From the table's menu: the drills, OVTest, the first standard script launched and each of its
// drills launched and answered on the pad as a person does; at its end the results and the newest
// run in the last-runs grid show what the script's file holds.
TEST_F(TestScriptJourney, AFinishedStandardScriptShowsItsRun) {
    TableJourney journey(m_data, m_lock);
    ASSERT_TRUE(journey.Start());
    const auto drillLaunch = []() -> QWidget* {
        auto* drill = dynamic_cast<DrillWindow*>(QApplication::activeModalWidget());
        return drill ? drill->Launch : nullptr;
    };
    frmOVTest* manager = nullptr;
    bool shown = false;
    int rows = -1;
    ExitDriver drills;
    drills.Await("the drills screen", Modal<frmdrills>())
        .Click("OVTest", DrillButton(5))
        .Await("OVTest", Modal<frmOVTest>())
        .Then("the first standard script chosen",
              [&manager] {
                  manager = qobject_cast<frmOVTest*>(QApplication::activeModalWidget());
                  manager->SelectScript(1);
              })
        .Click("Launch", Named("launch"));
    // Each step's own window: the one before closes as its run ends (and the next may take its
    // place in memory).
    std::vector<QPointer<QWidget>> steps;
    const auto nextStep = [&steps]() -> QWidget* {
        auto* drill = dynamic_cast<DrillWindow*>(QApplication::activeModalWidget());
        if (drill == nullptr || !drill->isVisible()) return nullptr;
        for (const QPointer<QWidget>& seen : steps)
            if (seen == drill) return nullptr;
        return drill;
    };
    for (int step = 1; step <= 3; ++step)
        drills
            .Until(
                "the next step's drill", [&nextStep] { return nextStep() != nullptr; }, 480000)
            .Then("the step noted", [&steps] { steps.emplace_back(QApplication::activeModalWidget()); })
            .Click("the drill's Launch", drillLaunch);
    drills
        .Until(
            "OVTest after the run",
            [] { return qobject_cast<frmOVTest*>(QApplication::activeModalWidget()); }, 480000)
        .Then("the results looked at",
              [&] {
                  shown = manager->ResultsText->isVisible() && manager->G1->isVisible();
                  rows = manager->G1->model()->rowCount();
              })
        .Click("OVTest's Exit", DrillExit())
        .Await("the drills screen back", Modal<frmdrills>())
        .Click("Exit back to Game", ScreenExit());
    // Answers the open question on the pad, a person's moment after it shows.
    QTimer answer;
    answer.setInterval(400);
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!ClickOpenAnswer<frmcount>(modal)) ClickOpenAnswer<frmfull>(modal);
    });
    answer.start();
    drills.Start();
    emit journey.Run().table.Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
    answer.stop();
    ASSERT_EQ(drills.Fault(), "");
    ASSERT_TRUE(drills.Done());
    EXPECT_TRUE(shown);
    TestScriptRecord script;
    ASSERT_TRUE(ReadScript(m_data, 1, script).Ok);
    EXPECT_EQ(script.RunCounter, 1);
    EXPECT_EQ(rows, static_cast<int>(ShowLastRuns(script).size()));
    EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace ovanta
