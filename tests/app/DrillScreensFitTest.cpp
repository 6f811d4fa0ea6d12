#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSize>
#include <functional>
#include <string>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "drills/frmChipsD.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "drills/frmstdrills.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/Screenshot.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Modal;

// A control cut by the panel it lies on is as hidden as one off the window.
void ExpectInsideTheirPanels(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow() || child->property("overhangs").toBool()) continue;
        QWidget* panel = child->parentWidget();
        bool scrolled = false;
        for (QWidget* w = panel; w != nullptr && w != &window; w = w->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        if (scrolled || panel == nullptr) continue;
        EXPECT_TRUE(panel->rect().adjusted(-1, -1, 1, 1).contains(child->geometry()))
            << window.objectName().toStdString() << ": " << child->objectName().toStdString() << " ("
            << child->metaObject()->className() << ") at " << child->x() << "," << child->y() << " "
            << child->width() << "x" << child->height() << " is cut by " << panel->objectName().toStdString()
            << " " << panel->width() << "x" << panel->height();
    }
}

// The drill window up now: on the screen, every control shown inside it and inside its panel, and
// its picture kept under drills/fit-<name>-<screen>.
void LooksWhole(const char* name) {
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr) << name;
    SCOPED_TRACE(name);
    test::SaveScreenshot(*window,
                         QStringLiteral("drills/fit-%1-%2").arg(QLatin1String(name), test::ScreenName()));
    test::ExpectContentFits(*window);
    ExpectInsideTheirPanels(*window);
}

template <class Window>
Window* Up() {
    return dynamic_cast<Window*>(QApplication::activeModalWidget());
}

// One drill opened from the drills screen, brought to the state the row names and looked at there,
// then left by its own Exit.
struct FitRow {
    const char* Sentence;
    int Drill;  // the drills screen's button
    std::function<void(ExitDriver&)> Steps;
};

void PrintTo(const FitRow& row, std::ostream* out) {
    *out << row.Sentence;
}

const FitRow kFitRows[] = {
    {"The Full Table drill stopped shows its options and results within the screen", 3,
     [](ExitDriver& d) {
         d.Await("the full table drill", Modal<frmfull>())
             .Then("Count Up", [] { Up<frmfull>()->TimerMode[2]->setChecked(true); })
             .Click("Launch", [] { return Up<frmfull>()->Launch; })
             .Until("the run", [] { return Up<frmfull>() && Up<frmfull>()->Drill().Frame().Running; })
             .Then("the running table", [] { LooksWhole("full-table-run"); })
             .Click("Stop", [] { return Up<frmfull>()->Start; })
             .Until("the results", [] { return Up<frmfull>() && Up<frmfull>()->Results->isVisible(); })
             .Then("the results", [] { LooksWhole("full-table-stopped"); })
             .Click("Exit", [] { return Up<frmfull>()->ExitOptions; });
     }},
    {"The chip drill's results after one right total lie within the window", 4,
     [](ExitDriver& d) {
         d.Await("the chip drill", Modal<frmChipsD>())
             .Then("one total, Count Up",
                   [] {
                       Up<frmChipsD>()->TestCountBox->setText(QStringLiteral("1"));
                       Up<frmChipsD>()->TimerMode[2]->setChecked(true);
                   })
             .Click("Launch", [] { return Up<frmChipsD>()->Launch; })
             .Until("the question",
                    [] { return Up<frmChipsD>() && Up<frmChipsD>()->Drill().Frame().QuestionOpen; })
             .Then("the question",
                   [] {
                       LooksWhole("chips-question");
                       frmChipsD* w = Up<frmChipsD>();
                       w->AnswerBox->setText(QString::number(w->Drill().Question().Total));
                       w->AnswerBox->setFocus();
                   })
             .Key("Enter", Qt::Key_Return)
             .Until("the counted-up results",
                    [] {
                        frmChipsD* w = Up<frmChipsD>();
                        return w && w->Results->isVisible() && !w->Drill().Frame().Running &&
                               w->ResultLeds[0]->intValue() == 1;
                    })
             .Then("the results", [] { LooksWhole("chips-results"); })
             .Click("Exit of the drill screen", [] { return Up<frmChipsD>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmChipsD>()->ExitOptions; });
     }},
    {"Shuffle Tracking's status line and target box lie within the window", 6,
     [](ExitDriver& d) {
         d.Await("the shuffle tracking drill", Modal<frmstdrills>())
             .Then("Count Up", [] { Up<frmstdrills>()->OptC[2]->setChecked(true); })
             .Click("Launch", [] { return Up<frmstdrills>()->Launch; })
             .Until("the question",
                    [] {
                        frmstdrills* w = Up<frmstdrills>();
                        return w && w->Drill().Round() && !w->Drill().Round()->Answered;
                    })
             .Then("the question", [] { LooksWhole("shuffle-tracking-question"); })
             .Click("Stop", [] { return Up<frmstdrills>()->cmdReset; })
             .Until("the results",
                    [] { return Up<frmstdrills>() && Up<frmstdrills>()->Results->isVisible(); })
             .Then("the results", [] { LooksWhole("shuffle-tracking-results"); })
             .Click("Exit of the drill screen", [] { return Up<frmstdrills>()->cmdExit; })
             .Click("Exit", [] { return Up<frmstdrills>()->ExitOptions; });
     }},
    {"The Flash drill in Auto shows its answer buttons and its feedback within the window", 0,
     [](ExitDriver& d) {
         d.Await("the flash drill", Modal<frmflash>())
             .Then("Auto", [] { Up<frmflash>()->TimerMode[0]->setChecked(true); })
             .Click("Launch", [] { return Up<frmflash>()->Launch; })
             .Until("the question",
                    [] {
                        frmflash* w = Up<frmflash>();
                        return w && w->Drill().Frame().QuestionOpen && w->AnswerButtons[0]->isVisible();
                    })
             .Then("the question", [] { LooksWhole("flash-auto-question"); })
             .Click("Hit", [] { return Up<frmflash>()->AnswerButtons[0]; })
             .Until("the feedback", [] { return Up<frmflash>() && Up<frmflash>()->Hint->isVisible(); })
             .Then("the feedback", [] { LooksWhole("flash-auto-feedback"); })
             .Click("Stop", [] { return Up<frmflash>()->Stop; })
             .Click("Exit of the drill screen", [] { return Up<frmflash>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmflash>()->ExitOptions; });
     }},
};

class DrillScreensFitChild : public test::ProgramTest, public ::testing::WithParamInterface<FitRow> {};

// Run by DrillScreensFit below on the smallest screen the program supports: a new player's program
// with real waits opens the drill from the table's drills screen, as a person does.
TEST_P(DrillScreensFitChild, EveryControlShown) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside DrillScreensFit.AtTheSmallestScreen";
    const FitRow& row = GetParam();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    test::WholeProgram run(m_data, m_lock,
                           [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Fit Walker")); }, nullptr,
                           {}, {screen});
    ASSERT_TRUE(run.Start());
    run.game.Player().DrillCountdown = 0;
    run.Activate();
    ExitDriver driver;
    driver.Await("the drills screen", Modal<frmdrills>())
        .Click("the drill's button",
               [row]() -> QWidget* {
                   auto* drills = Up<frmdrills>();
                   return drills ? drills->DrillButtons[static_cast<std::size_t>(row.Drill)] : nullptr;
               })
        .Await("the drill", [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal != nullptr && qobject_cast<frmdrills*>(modal) == nullptr ? modal : nullptr;
        });
    row.Steps(driver);
    driver.Await("the drills screen back", Modal<frmdrills>()).Click("Exit back to Game", [] {
        return Up<frmdrills>() ? Up<frmdrills>()->Exit : nullptr;
    });
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
}

INSTANTIATE_TEST_SUITE_P(Drills, DrillScreensFitChild, ::testing::ValuesIn(kFitRows));

TEST(DrillScreensFit, AtTheSmallestScreen) {
    if (test::InScreenChild()) GTEST_SKIP();
    test::RunSideBySide({{QStringLiteral("Drills/DrillScreensFitChild.*/0"), QSize(1024, 768)},
                         {QStringLiteral("Drills/DrillScreensFitChild.*/1"), QSize(1024, 768)},
                         {QStringLiteral("Drills/DrillScreensFitChild.*/2"), QSize(1024, 768)},
                         {QStringLiteral("Drills/DrillScreensFitChild.*/3"), QSize(1024, 768)}});
}

}  // namespace
}  // namespace ovanta
