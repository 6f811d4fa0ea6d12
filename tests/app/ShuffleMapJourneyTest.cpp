/*
 * Plays one long visit to the shuffle map through its windows and controls, three times over, and
 * checks the window's size after nearly every step. The steps are queued on a driver first and
 * carried out while the test waits, so the lambdas run later than the lines around them. They
 * share the fault list and the drawing count of that pass, and look the map up afresh each time
 * instead of keeping a pointer to it. The second test only starts the first in child runs, one for
 * each screen size.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "shell/ToolBands.h"
#include "shuffle/frmSTAnal.h"
#include "shuffle/frmstan.h"
#include "shuffle/frmstrip.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Modal;
using test::ModalControl;

// Null when no modal window is active or when the active one is of another type, as while the
// analysis window lies over the map.
frmstan* OpenMap() {
    return qobject_cast<frmstan*>(QApplication::activeModalWidget());
}

// False also stands for no map or no such box, so a caller that waits for "unchecked" must test
// for the map itself.
bool MapBoxChecked(const char* name) {
    auto* box = OpenMap() ? OpenMap()->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    return box != nullptr && box->isChecked();
}

bool GridsShown() {
    QWidget* grid = OpenMap() ? OpenMap()->findChild<QWidget*>(QStringLiteral("Panel3d1(2)")) : nullptr;
    return grid != nullptr && grid->isVisible();
}

// The checked box alone is not enough: the map's geometry must have followed it.
bool LaidDown() {
    return OpenMap() != nullptr && MapBoxChecked("OptH") && OpenMap()->Geometry().Horizontal;
}

// Empty when the map is maximised and covers its screen's free area, else what it is.
std::string MapFault(const char* after) {
    frmstan* map = OpenMap();
    if (map == nullptr) return std::string("no map after ") + after;
    const QRect area = map->screen()->availableGeometry();
    const QRect frame = map->frameGeometry();
    // The state flag and the exact frame are both required, since a window can be flagged
    // maximised and still not fill the area.
    if (map->isMaximized() && frame == area) return {};
    const auto text = [](QRect r) {
        // Width, height, then position: a 1024 by 768 area at the origin reads "1024x768+0+0".
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) +
               "+" + std::to_string(r.y());
    };
    return std::string("after ") + after + ": maximised " + (map->isMaximized() ? "yes" : "no") + ", frame " +
           text(frame) + " on the free area " + text(area);
}

// One way out of the map.
struct MapExit {
    const char* What;
    // Adds the leaving step to the driver's queue, behind the steps already there.
    std::function<void(ExitDriver&)> Leave;
};

using ShuffleMapJourneyChild = test::ProgramTest;

// Run at both screens by ShuffleMapJourney below. From the table's menu: OVShuffle, its Map; the
// map opens maximised and stays so through its controls, the 4000-run analysis and back, and at
// every later opening; each of its exits brings OVShuffle back, whose Exit brings the table, which
// then deals.
TEST_F(ShuffleMapJourneyChild, TheMapStaysMaximisedAndEachExitBringsTheTableBack) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside ShuffleMapJourney.AtBothScreens";
    // Taken from the running platform, so the same body serves either screen size.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal, {}, screen);
    ASSERT_TRUE(j.Start());
    const MapExit exits[] = {
        {"its Exit", [](ExitDriver& d) { d.Click("Exit", ModalControl("cmdcancel")); }},
        {"Esc", [](ExitDriver& d) { d.Key("Esc", Qt::Key_Escape); }},
        {"its close box", [](ExitDriver& d) { d.CloseBox(); }},
    };
    bool first = true;
    for (const MapExit& exit : exits) {
        SCOPED_TRACE(exit.What);
        ASSERT_TRUE(j.UntilBet());
        // This list and the count below are captured by reference, so they are declared before the
        // driver and outlive it.
        std::vector<std::string> faults;
        int drawings = 0;
        // Makes a step that notes a fault and lets the walk go on, so one pass can report several.
        const auto look = [&faults](const char* after) {
            return [&faults, after] {
                if (std::string fault = MapFault(after); !fault.empty()) faults.push_back(fault);
            };
        };
        ExitDriver d;
        d.Await("OVShuffle", Modal<frmstrip>())
            .Click("Map", ModalControl("Shuffle Anal"))
            .Await("the map", Modal<frmstan>())
            .Until("its first drawing", [] { return OpenMap()->Drawings() > 0; })
            .Then("look", look("the opening"))
            .Click("Show Numbers", ModalControl("OptShow"))
            .Until("the grids", [] { return MapBoxChecked("OptShow") && GridsShown(); })
            .Then("look", look("Show Numbers"))
            .Click("Horizontal", ModalControl("OptH"))
            .Until("the stacks laid down", LaidDown)
            .Then("look", look("Horizontal"))
            .Then("count the drawings", [&drawings] { drawings = OpenMap()->Drawings(); })
            .Click("Reshuffle", ModalControl("Command3D1"))
            .Until("the new run drawn", [&drawings] { return OpenMap()->Drawings() > drawings; })
            .Then("look", look("Reshuffle"))
            .Click("Analyze", ModalControl("DoAn"))
            .Await("the 4000-run analysis", Modal<frmSTAnal>())
            .Click("its Exit", ModalControl("cmdExit"))
            .Await("the map back", Modal<frmstan>())
            .Then("look", look("the analysis window's Exit"))
            .Then("minimise it from its title bar",
                  [] {
                      // The maximised flag stays set beside the minimised one, so the window is to
                      // come back maximised.
                      test::SystemInput::WindowStateChange(*OpenMap(),
                                                           Qt::WindowMinimized | Qt::WindowMaximized);
                  })
            .Until("it is minimised", [] { return OpenMap()->isMinimized(); })
            .Then("restore it from the task bar",
                  [] { test::SystemInput::WindowStateChange(*OpenMap(), Qt::WindowMaximized); })
            .Until("it is back", [] { return !OpenMap()->isMinimized() && OpenMap()->isVisible(); })
            // The window manager gives the focus back to the window in front; the offscreen
            // platform has none.
            .Then("in front again", [] { OpenMap()->activateWindow(); })
            .Then("look", look("its restore"))
            .Click("Horizontal off", ModalControl("OptH"))
            .Until("the stacks upright",
                   [] {
                       // Without the null test a missing map would pass for an unchecked box.
                       return OpenMap() != nullptr && !MapBoxChecked("OptH") &&
                              !OpenMap()->Geometry().Horizontal;
                   })
            .Then("look", look("Horizontal off"))
            .Click("Show Numbers off", ModalControl("OptShow"))
            .Until("the grids hidden", [] { return OpenMap() != nullptr && !GridsShown(); })
            .Then("look", look("Show Numbers off"));
        // The picture's name does not tell the exits apart, so only the first pass saves one.
        if (first) {
            d.Then("picture", [] {
                test::SaveScreenshot(*OpenMap(),
                                     QStringLiteral("shuffle/map-maximised-%1").arg(test::ScreenName()));
            });
        }
        exit.Leave(d);
        d.Await("OVShuffle back", Modal<frmstrip>()).Click("OVShuffle's Exit", ModalControl("Exit"));
        // The driver is started and the menu path set before the click on Menu that sets
        // everything off.
        d.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Tools"), QStringLiteral("OVShuffle")});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        // A fault ends the wait too, so a failed step need not use up the two minutes.
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 120000, "the steps"));
        EXPECT_EQ(d.Fault(), "");
        for (const std::string& fault : faults)
            ADD_FAILURE() << fault;
        EXPECT_TRUE(j.Window().isVisible());
        j.Front();
        // Eighteen against a six: the user stands and the round ends, ready for the next opening.
        j.StackDeal({10, 8}, 6, 10);
        ASSERT_EQ(j.TakesABetAndDeals(), "");
        ASSERT_TRUE(j.Do(test::TableAction::Stand, test::InputWay::Key));
        ASSERT_TRUE(j.UntilRoundOver()) << j.State();
        // Reached only when the pass met each ASSERT, as a failed one leaves the test.
        first = false;
    }
}

// With three exits on each of two screens, the map is walked six times.
TEST(ShuffleMapJourney, AtBothScreens) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunSideBySide({{QStringLiteral("ShuffleMapJourneyChild.*"), QSize(1024, 768)},
                         {QStringLiteral("ShuffleMapJourneyChild.*"), QSize(1280, 1024)}});
}

}  // namespace
}  // namespace ovanta
