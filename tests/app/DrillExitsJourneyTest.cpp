#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "drills/DrillWindow.h"
#include "drills/frmOVTest.h"
#include "drills/frmdrills.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;
using test::Modal;

frmdrills* Screen() {
    return qobject_cast<frmdrills*>(QApplication::activeModalWidget());
}

DrillWindow* Drill() {
    return dynamic_cast<DrillWindow*>(QApplication::activeModalWidget());
}

// The run's Stop: its own button, or Start while it reads "Stop".
QWidget* StopOfRun() {
    DrillWindow* w = Drill();
    if (w == nullptr) return nullptr;
    if (w->Stop != nullptr && w->Stop->isVisible() && w->Stop->isEnabled()) return w->Stop;
    if (w->Start != nullptr && w->Start->isVisible() && w->Start->text().remove(QLatin1Char('&')) == "Stop")
        return w->Start;
    return nullptr;
}

// How a drill is left: mid-run or after it, by its buttons, Esc or the close box.
enum class DrillExit { StopThenExits, StopThenEsc, CloseBoxMidRun, EscMidRunThenCloseBox };

const char* ExitName(DrillExit e) {
    switch (e) {
        case DrillExit::StopThenExits:
            return "Stop, then the Exits";
        case DrillExit::StopThenEsc:
            return "Stop, then Esc";
        case DrillExit::CloseBoxMidRun:
            return "the close box mid-run";
        case DrillExit::EscMidRunThenCloseBox:
            return "Esc mid-run, then the close box";
    }
    return "";
}

// Until the drill's window has closed: each look gives the window the next input a person gives,
// the Exit on show (the drill screen's, then the options') or Esc, once the last one was taken.
std::function<bool()> LeaveByExits(bool byEsc) {
    auto last = std::make_shared<QElapsedTimer>();
    return [byEsc, last] {
        DrillWindow* w = Drill();
        if (w == nullptr) return Screen() != nullptr;
        if (last->isValid() && last->elapsed() < 300) return false;
        if (byEsc) {
            if (QGuiApplication::focusWindow() != w->windowHandle()) return false;
            test::SystemInput::TapKey(Qt::Key_Escape);
        } else {
            QPushButton* exit =
                w->ExitDrill != nullptr && w->ExitDrill->isVisible() ? w->ExitDrill : w->ExitOptions;
            if (!exit->isVisible() || !exit->isEnabled()) return false;
            test::SystemInput::Click(*exit, exit->rect().center());
        }
        last->start();
        return false;
    };
}

// The drill of `index` launched from the drills screen, left by `exit`, then the screen left by its
// Exit, Esc or close box (`screenExit` 0, 1, 2).
void WalkDrill(ExitDriver& d, int index, DrillExit exit, int screenExit) {
    d.Await("the drills screen", Modal<frmdrills>())
        .Click("the drill's button",
               [index]() -> QWidget* {
                   return Screen() ? Screen()->DrillButtons[static_cast<std::size_t>(index)] : nullptr;
               })
        .Await("the drill", [] { return Drill(); })
        .Click("Launch", [] { return Drill() ? Drill()->Launch : nullptr; })
        .Until("the run", [] { return StopOfRun() != nullptr; })
        .Then("a moment of the run", [] { test::SystemInput::Settle(400); });
    switch (exit) {
        case DrillExit::StopThenExits:
        case DrillExit::StopThenEsc:
            d.Click("Stop", [] { return StopOfRun(); })
                .Until("the run stopped", [] { return Drill() && StopOfRun() == nullptr; })
                .Until(exit == DrillExit::StopThenEsc ? "left by Esc" : "left by its Exits",
                       LeaveByExits(exit == DrillExit::StopThenEsc));
            break;
        case DrillExit::CloseBoxMidRun:
            d.CloseBox();
            break;
        case DrillExit::EscMidRunThenCloseBox:
            d.Key("Esc", Qt::Key_Escape).Then("a moment", [] { test::SystemInput::Settle(200); }).CloseBox();
            break;
    }
    d.Await("the drills screen back", Modal<frmdrills>());
    if (screenExit == 0)
        d.Click("Exit back to Game", [] { return Screen() ? Screen()->Exit : nullptr; });
    else if (screenExit == 1)
        d.Key("Esc", Qt::Key_Escape);
    else
        d.CloseBox();
}

struct DrillRow {
    const char* Name;
    int Index;
};

class DrillExitsJourney : public test::ProgramTest, public ::testing::WithParamInterface<DrillRow> {};

// Each way out of a drill, mid-run and after it, back to a table whose dealer deals by himself once
// the betting time is up: the table takes a bet and deals every time.
TEST_P(DrillExitsJourney, TheTableDealsAfterEveryExit) {
    const DrillRow& row = GetParam();
    Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, true);
        // A new player's pace for the computer players and the betting time.
        p.DealerSpeeds[1] = 60;
        p.DealerSpeeds[2] = 50;
    }));
    TableModel& t = j.Table();
    int walk = 0;
    for (const DrillExit exit : {DrillExit::StopThenExits, DrillExit::StopThenEsc, DrillExit::CloseBoxMidRun,
                                 DrillExit::EscMidRunThenCloseBox}) {
        SCOPED_TRACE(ExitName(exit));
        ASSERT_TRUE(j.Until([&] { return !t.HandInProgress && j.Quiet(); }, 30000, "between rounds"))
            << j.State();
        ExitDriver d;
        WalkDrill(d, row.Index, exit, walk++ % 3);
        d.Start();
        emit j.Window().Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
        ASSERT_EQ(d.Fault(), "");
        ASSERT_TRUE(d.Done());
        j.Front();
        ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
        ASSERT_EQ(j.TakesABetAndDeals(), "") << "after " << ExitName(exit);
        if (t.HandInProgress) j.Tap('s');
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    }
}

// How the round after the drills is dealt.
struct BettingRow {
    const char* Name;
    bool DealerDeals;  // the dealer deals by himself once the betting time is up
    test::InputWay Deal;
};

class DrillsFromTheBetting : public test::ProgramTest, public ::testing::WithParamInterface<BettingRow> {};

// The drills entered from the menu while the computer players still place their bets, the betting
// phase waiting between two of them: a drill run and left, the table takes a bet and deals it by
// the person's own way.
TEST_P(DrillsFromTheBetting, TheTableDealsAfterDrillsEnteredWhileTheComputersBet) {
    const BettingRow& row = GetParam();
    Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([&row](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, row.DealerDeals);
        // A new player's pace: the computer players take their time to bet.
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.DealToDecision({10, 8}, 9, 10)) << j.State();
    ExitDriver d;
    bool betting = false;
    d.Until("the computer players' bets", [&] {
         return t.Phase == RoundPhase::Betting && t.ComputerBetWait;
     }).Then("the menu's Tools > OVDrills", [&] {
        betting = t.ComputerBetWait;
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Tools"), QStringLiteral("OVDrills")});
        QToolButton* menu = j.BarButton(QStringLiteral("Menu"));
        if (menu != nullptr) test::SystemInput::Click(*menu, menu->rect().center());
    });
    WalkDrill(d, 3, DrillExit::StopThenEsc, 0);
    d.Start();
    j.Tap('s');
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 120000, "the drills left"));
    ASSERT_EQ(d.Fault(), "");
    EXPECT_TRUE(betting) << "the drills came after the computer players' bets";
    j.Front();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 8}, 9, 10));
    const int rounds = t.ShoeState.ShoeRound;
    ASSERT_TRUE(j.Do(test::TableAction::Deal, row.Deal));
    ASSERT_TRUE(j.Until([&] { return t.ShoeState.ShoeRound != rounds; }, 20000, "the deal")) << j.State();
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

const BettingRow kBettingRows[] = {
    {"DealtByTheKey", true, test::InputWay::Key},
    {"DealtByTheBar", false, test::InputWay::BarButton},
    {"DealtFromTheRightClickMenu", false, test::InputWay::RightMenu},
};

INSTANTIATE_TEST_SUITE_P(Drills, DrillsFromTheBetting, ::testing::ValuesIn(kBettingRows),
                         [](const ::testing::TestParamInfo<BettingRow>& row) { return row.param.Name; });

const DrillRow kDrills[] = {
    {"FlashCard", 0}, {"DiscardTray", 1}, {"Counting", 2},
    {"FullTable", 3}, {"Chips", 4},       {"ShuffleTracking", 6},
};

INSTANTIATE_TEST_SUITE_P(Drills, DrillExitsJourney, ::testing::ValuesIn(kDrills),
                         [](const ::testing::TestParamInfo<DrillRow>& row) { return row.param.Name; });

}  // namespace
}  // namespace ovanta
