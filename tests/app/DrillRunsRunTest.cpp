#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <string>

#include "DrillsRun.h"
#include "ProgramRun.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillWindow.h"
#include "drills/frmChipsD.h"
#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "drills/frmstdrills.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using DrillRunsRun = test::ProgramTest;
using test::DrillsRun;

// Keeps what a label said each time it came into sight, and how often it went.
class ShownTexts : public QObject {
  public:
    std::vector<QString> Said;
    int Hidden = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) Said.push_back(static_cast<QLabel*>(watched)->text());
        if (event->type() == QEvent::Hide) ++Hidden;
        return false;
    }
};

struct TimeUpCase {
    const char* Drill;
    int Button;  // on the drills screen
    // Chooses Auto (and the drill's other options) on the option page, then launches.
    std::function<void(QDialog&)> Launch;
    const char* Said;
    // The run waits for the answer shown; the note stays until that answer is given.
    bool Waits;
};

template <class W>
W& As(QDialog& d) {
    return *qobject_cast<W*>(&d);
}

// Every drill, launched from the table's drills screen in Auto with waits that end at once, lets
// its first question's time run out: the drill screen says that the time is up and how the round
// counted, and where the run waits for the answer shown, what to do to go on. Before, each drill
// scored the round wrong without a word, and the counting drills waited silently for the lit answer.
TEST_F(DrillRunsRun, EveryDrillSaysItsTimeRanOut) {
    const char* const padWaits =
        "Time is up: this round counts as wrong. Click the answer shown on the pad to go on.";
    const char* const movedOn = "Time is up: the last round counted as wrong.";
    const TimeUpCase cases[] = {
        {"Counting", 2,
         [](QDialog& d) {
             auto& w = As<frmcount>(d);
             w.Drills[3]->setChecked(true);  // Running Count
             w.TimerMode[0]->setChecked(true);
             w.Launch->click();
         },
         padWaits, true},
        {"Full Table", 3,
         [](QDialog& d) {
             auto& w = As<frmfull>(d);
             w.TimerMode[0]->setChecked(true);
             w.Launch->click();
         },
         padWaits, true},
        {"Discard Tray", 1,
         [](QDialog& d) {
             auto& w = As<frmdepth>(d);
             w.OptC[3]->setChecked(true);
             w.Launch->click();
         },
         padWaits, true},
        {"Flash Card, errors at the end", 0,
         [](QDialog& d) {
             auto& w = As<frmflash>(d);
             w.Testing[1]->setChecked(true);
             w.TimerMode[0]->setChecked(true);
             w.Launch->click();
         },
         movedOn, false},
        {"Chip", 4,
         [](QDialog& d) {
             auto& w = As<frmChipsD>(d);
             w.TimerMode[0]->setChecked(true);
             w.Launch->click();
         },
         movedOn, false},
        {"Shuffle Tracking", 6,
         [](QDialog& d) {
             auto& w = As<frmstdrills>(d);
             w.OptC[0]->setChecked(true);
             w.Launch->click();
         },
         movedOn, false},
    };
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.game.Player().DrillCountdown = 0;
    for (const TimeUpCase& c : cases) {
        SCOPED_TRACE(c.Drill);
        bool opened = false;
        bool noteFound = false;
        ShownTexts shown;
        bool onShowAfterRun = false;
        bool goneWithTheAnswer = false;
        test::DrillsFromTheTable(run, [&](frmdrills& screen) {
            screen.DialogShown = [&](QDialog& dialog) {
                opened = true;
                auto* note = dialog.findChild<QLabel*>(QStringLiteral("lblTimeUp"));
                noteFound = note != nullptr;
                if (note) note->installEventFilter(&shown);
                c.Launch(dialog);
                onShowAfterRun = note && note->isVisible();
                if (onShowAfterRun)
                    test::SaveScreenshot(dialog, QStringLiteral("drills/time-up-%1").arg(c.Button));
                if (auto* count = qobject_cast<frmcount*>(&dialog); count && onShowAfterRun) {
                    // The answer shown, clicked, closes the question and the note with it (the
                    // next question's time then runs out in turn).
                    const int hidden = shown.Hidden;
                    const PlacedAnswer& a = count->Drill().Answer();
                    QTest::mouseClick(count->Pad, Qt::LeftButton, {}, QPoint(a.X[0] + 20, a.Y[0] + 17));
                    goneWithTheAnswer = shown.Hidden > hidden;
                }
                // The close box, also during a run.
                dialog.reject();
            };
            screen.DrillButtons[static_cast<std::size_t>(c.Button)]->click();
        });
        ASSERT_TRUE(opened);
        ASSERT_TRUE(noteFound) << "the drill screen has no word for a question whose time ran out";
        ASSERT_FALSE(shown.Said.empty()) << "the time ran out without a word";
        EXPECT_EQ(shown.Said.front().toStdString(), c.Said);
        EXPECT_EQ(onShowAfterRun, c.Waits) << "a run that waits for the answer shown keeps saying so";
        if (std::string(c.Drill) == "Counting") {
            EXPECT_TRUE(goneWithTheAnswer);
        }
    }
}

namespace input = test::SystemInput;

// The chip drill's control pane as a person meets it during a run: "E&xit" is on and leaves the
// run for the option page, rating and keeping nothing; the print button stays hidden. Before,
// "E&xit" was off during a run and a print button showed.
TEST_F(DrillRunsRun, TheChipDrillsExitLeavesARunAndItsPrintStaysHidden) {
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.game.Player().DrillCountdown = 0;
    bool asked = false;
    bool printShown = true;
    bool exitOn = false;
    bool running = true;
    int page = -1;
    bool results = true;
    int appends = -1;
    test::DrillsFromTheTable(run, [&](frmdrills& screen) {
        screen.DialogShown = [&](QDialog& dialog) {
            auto& chips = As<frmChipsD>(dialog);
            chips.TimerMode[2]->setChecked(true);  // Count Up: the question waits
            chips.Launch->click();
            DrillFrame& f = chips.Drill().Frame();
            asked = f.Running && f.QuestionOpen;
            printShown = chips.Print->isVisible();
            exitOn = chips.ExitDrill->isEnabled();
            input::Click(*chips.ExitDrill, chips.ExitDrill->rect().center());
            input::Settle(50);
            running = f.Running;
            page = chips.Pages->currentIndex();
            results = chips.Results->isVisible();
            appends = f.Appends;
            dialog.reject();
        };
        screen.DrillButtons[4]->click();
    });
    ASSERT_TRUE(asked);
    EXPECT_FALSE(printShown);
    EXPECT_TRUE(exitOn) << "Exit is off during a run";
    EXPECT_FALSE(running);
    EXPECT_EQ(page, 0) << "Exit left the drill screen up";
    EXPECT_FALSE(results);
    EXPECT_EQ(appends, 0);
}

// Esc during a run ends it in no drill, also where the drill's Exit would: a run left that way
// keeps nothing. Before, Esc pressed the discard tray drill's Exit and threw its run away.
TEST_F(DrillRunsRun, EscEndsNoRun) {
    struct EscCase {
        const char* Drill;
        int Button;
        std::function<void(QDialog&)> Launch;
    };
    const EscCase cases[] = {
        {"Discard Tray", 1,
         [](QDialog& d) {
             auto& w = As<frmdepth>(d);
             w.OptC[5]->setChecked(true);  // Count Up
             w.Launch->click();
         }},
        {"Chip", 4,
         [](QDialog& d) {
             auto& w = As<frmChipsD>(d);
             w.TimerMode[2]->setChecked(true);
             w.Launch->click();
         }},
    };
    DrillsRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartTable());
    run.game.Player().DrillCountdown = 0;
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.Drill);
        bool before = false;
        bool after = false;
        test::DrillsFromTheTable(run, [&](frmdrills& screen) {
            screen.DialogShown = [&](QDialog& dialog) {
                auto& w = static_cast<DrillWindow&>(dialog);
                c.Launch(dialog);
                const auto on = [&w] { return w.Pages->currentIndex() == 1 && w.ExitDrill->isVisible(); };
                before = on() && !w.Start->isEnabled();
                ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, 5000));
                input::TapKey(Qt::Key_Escape);
                input::Settle(50);
                after = on() && !w.Start->isEnabled();
                dialog.reject();
            };
            screen.DrillButtons[static_cast<std::size_t>(c.Button)]->click();
        });
        EXPECT_TRUE(before);
        EXPECT_TRUE(after) << "Esc ended the run";
    }
}

}  // namespace
}  // namespace ovanta
