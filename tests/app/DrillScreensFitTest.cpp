/*
 * Opens each of the seven drill windows inside a whole running program and checks that what they
 * show fits the window, its panels and the screen. DrillScreensFit.AtEveryScreen starts child
 * runs, one per row of kFitRows and screen size, and in such a child the parameterised test plays
 * its row. The row queues steps on an ExitDriver, and these work the modal windows while the
 * signal that opened the drills screen has not yet returned. Between steps no window pointer is
 * kept: the helpers look up the active modal window afresh each time. What must outlast a step
 * sits in function statics, namely the sizes seen by SizesGiven and the round last clicked in
 * ClickOnStack.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSize>
#include <QToolBar>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ExitDriver.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "drills/StackDrillPicture.h"
#include "drills/StackDrillRound.h"
#include "drills/frmChipsD.h"
#include "drills/frmOVTest.h"
#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"
#include "drills/frmstdrills.h"
#include "shell/ToolBands.h"
#include "shell/WindowFit.h"
#include "shell/frmtable.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/WindowFitCheck.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Modal;

// A control cut by the panel it lies on is as hidden as one off the window.
void ExpectInsideTheirPanels(QWidget& window) {
    // findChildren goes down through all levels, so a control nested in several panels is measured
    // against its direct parent, and that parent in turn against its own.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Hidden controls cut nothing off, and a child that is a window of its own is not placed
        // on the panel. A widget meant to stick out opts out through the dynamic property
        // "overhangs"; where that is not set, the empty QVariant reads as false.
        if (!child->isVisible() || child->isWindow() || child->property("overhangs").toBool()) continue;
        QWidget* panel = child->parentWidget();
        bool scrolled = false;
        // Looks for a scroll area between the control and the window. Content of a scroll area may
        // be larger than the part on view, since the user can scroll to it, so it is left out of
        // the check.
        for (QWidget* w = panel; w != nullptr && w != &window; w = w->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        if (scrolled || panel == nullptr) continue;
        // Both rectangles are in the panel's coordinates. One pixel of overhang is let pass on
        // each side: on a panel 100 wide, a control at x 90 may be 11 wide (pixels 90 to 100), but
        // 12 fails.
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
    // ASSERT leaves only this helper, not the test: with no modal window up, the failure is noted
    // and the driver's next steps still run.
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr) << name;
    SCOPED_TRACE(name);
    // Taken before the checks, so that a window that fails them leaves its picture too.
    test::SaveScreenshot(*window,
                         QStringLiteral("drills/fit-%1-%2").arg(QLatin1String(name), test::ScreenName()));
    test::ExpectContentFits(*window);
    // frameGeometry counts the title bar and borders, while availableGeometry leaves out what the
    // desktop keeps for itself, such as a task bar.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << "the window's frame lies off the screen";
    // A window manager's title bar and borders come on top: a window it does not maximise must
    // leave them room (a maximised one is checked to shrink to that room).
    if (!window->isMaximized()) {
        EXPECT_LE(window->width(), ScreenRoom(*window).width()) << "no room for a window frame";
        EXPECT_LE(window->height(), ScreenRoom(*window).height()) << "no room for a window frame";
    }
    ExpectInsideTheirPanels(*window);
}

// A run takes the whole screen: the window maximised from the free area's top left corner, so that
// a window manager's borders stay on the screen too.
void RunsMaximised() {
    // Called once a run is going; the option page before it need not be maximised.
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized()) << "the run's window is not maximised";
    EXPECT_EQ(window->geometry().topLeft(), window->screen()->availableGeometry().topLeft())
        << "the run's window stands at " << window->x() << "," << window->y();
}

// The sizes the program gives a window by itself, once it is watched (a window manager's come as
// spontaneous events). A window manager keeps a maximised window at the size it gave it and refuses
// another: a window that asks for a smaller one lays itself out in it, and the strip it no longer
// covers keeps the picture of its last page.
class SizesGiven : public QObject {
  public:
    // The size the window has now becomes the measure for the later ones, so call this when the
    // window already has the size it should keep. Clearing the list drops what an earlier watch
    // gathered, as there is one shared instance.
    static void Watch(QWidget& window) {
        Instance().m_window = &window;
        Instance().m_watched = window.size();
        Instance().m_given.clear();
        window.installEventFilter(&Instance());
    }
    // Fails for a recorded size that is smaller in either direction: after a watch begun at
    // 1024x768, a resize to 1024x740 fails and one to 1024x800 passes. It also ends the watch by
    // taking the filter off again.
    static void ExpectNoneSmaller() {
        SizesGiven& s = Instance();
        for (const QSize size : s.m_given)
            EXPECT_TRUE(size.width() >= s.m_watched.width() && size.height() >= s.m_watched.height())
                << "the maximised window at " << s.m_watched.width() << "x" << s.m_watched.height()
                << " asked for " << size.width() << "x" << size.height();
        // The QPointer is null if the window was destroyed meanwhile; then there is no filter left
        // to remove.
        if (s.m_window) s.m_window->removeEventFilter(&s);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A resize that comes from the window system is spontaneous and is passed over; what stays
        // are the sizes set from within the program.
        if (watched == m_window && event->type() == QEvent::Resize && !event->spontaneous())
            m_given.push_back(static_cast<QResizeEvent*>(event)->size());
        // False lets the event go on to the window, which still has to lay itself out.
        return false;
    }

  private:
    // One instance for the process. The steps in kFitRows are lambdas without captures, so a watch
    // begun in one step could not otherwise be reached from a later one.
    static SizesGiven& Instance() {
        static SizesGiven sizes;
        return sizes;
    }
    QPointer<QWidget> m_window;
    QSize m_watched;
    std::vector<QSize> m_given;
};

// The active modal window as the class asked for, or null when none is up or it is of another
// class. The Until conditions test for null, because they may be asked while the window is not
// there.
template <class Window>
Window* Up() {
    return dynamic_cast<Window*>(QApplication::activeModalWidget());
}

// Every card of the full table on show lies whole in the picture, upright or sideways.
void FullTableCardsWhole() {
    frmfull* w = Up<frmfull>();
    ASSERT_NE(w, nullptr);
    const FullTableDrill& d = w->Drill();
    const int cw = d.SizeClass().CardWidth;
    const int ch = d.SizeClass().CardHeight;
    // With no card on show the loop below would pass without having checked anything.
    ASSERT_FALSE(d.OnShow.empty());
    for (const ShownCard& c : d.OnShow) {
        const DrillPoint& at = d.Positions()[static_cast<std::size_t>(c.Slot)];
        // A sideways card keeps the upright card's centre line and bottom edge. For a card of
        // 70x100 at 200,50 the upright box ends at y 150 and is centred on x 235; the sideways box
        // is 100x70 at 185,80, which has the same centre and the same bottom.
        const QRect box =
            c.Sideways ? QRect(at.X - (ch - cw) / 2, at.Y + ch - cw, ch, cw) : QRect(at.X, at.Y, cw, ch);
        EXPECT_TRUE(w->PicBack->rect().contains(box))
            << "the card of slot " << c.Slot << " at " << box.x() << "," << box.y() << " " << box.width()
            << "x" << box.height() << " is cut by the picture " << w->PicBack->width() << "x"
            << w->PicBack->height();
    }
}

// A click on the open Cut Practice round's stack, `miss` cards from the asked cut, once per round:
// false while no round waits for one.
bool ClickOnStack(int miss) {
    // The round last clicked, kept between calls so that a condition asked again before the click
    // has been handled does not click a second time. It starts at -1, so that round 0 counts as
    // new.
    static int clickedRound = -1;
    frmstdrills* w = Up<frmstdrills>();
    if (w == nullptr || !w->Drill().Round() || w->Drill().Round()->Answered || !w->piccards1->isVisible())
        return false;
    const int round = w->Drill().Frame().DrillRounds;
    // A round already clicked gives false as well: true comes back only from the call that made
    // the click.
    if (round == clickedRound) return false;
    clickedRound = round;
    const StackRound& r = *w->Drill().Round();
    // The asked cut lies Unit * Target cards into the stack, and miss moves the click from there:
    // 0 hits it, a negative miss lands on an earlier card. PositionPixel turns the card into a
    // place along the stack.
    const int px = PositionPixel(r.Layout, r.Cards, r.Unit * r.Target + miss);
    // The stack runs along x in the FlatHorizontal layout and along y in the others, so the
    // computed pixel goes into that coordinate and the fixed 120 into the one across.
    const bool columns = r.Layout == StackLayout::FlatHorizontal;
    test::SystemInput::Click(*w->piccards1, columns ? QPoint(px, 120) : QPoint(120, px));
    return true;
}

// True once a round asks for a cut deeper than card 141; each shallower one is answered right.
bool DeepCutAsked() {
    // The same test for an open round as in ClickOnStack, needed here because the round is read
    // before that function is called.
    frmstdrills* w = Up<frmstdrills>();
    if (w == nullptr || !w->Drill().Round() || w->Drill().Round()->Answered || !w->piccards1->isVisible())
        return false;
    const StackRound& r = *w->Drill().Round();
    // Returns before a click is made, so this round is not yet marked as clicked and the next step
    // can still click it with a miss of -141. As the cut is deeper than 141, that click stays
    // within the stack: a Unit of 26 and a Target of 6 ask for card 156, and the click goes to
    // card 15.
    if (r.Unit * r.Target > 141) return true;
    // Answering right moves the drill on to another round. False is still returned, as the deep
    // cut has yet to come: a Unit of 26 and a Target of 5 ask for card 130, which is answered
    // here.
    ClickOnStack(0);
    return false;
}

// One drill opened from the drills screen, brought to the state the row names and looked at there,
// then left by its own Exit.
struct FitRow {
    // Names the row in test output, through PrintTo.
    const char* Sentence;
    int Drill;  // the drills screen's button
    // Runs before the drills screen is opened, so it may only queue steps. Look windows up inside
    // the step lambdas, not in the body of this function.
    std::function<void(ExitDriver&)> Steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FitRow's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const FitRow& row, std::ostream* out) {
    *out << row.Sentence;
}

// A row's place in this array is the number its test is known by, and AtEveryScreen builds its
// filters from the same number. A new row is therefore run without further entries elsewhere.
const FitRow kFitRows[] = {
    {"The Full Table drill stopped shows its options and results within the screen, and runs again at its "
     "size",
     3,
     [](ExitDriver& d) {
         // Runs the drill twice in one window, as the second launch starts from a window that is
         // already maximised and shows results. Start is also the button that stops a run.
         d.Await("the full table drill", Modal<frmfull>())
             .Then("the options", [] { LooksWhole("full-table-options"); })
             .Then("Count Up", [] { Up<frmfull>()->TimerMode[2]->setChecked(true); })
             .Click("Launch", [] { return Up<frmfull>()->Launch; })
             .Until("a table dealt",
                    [] {
                        // Running alone is not enough: the next step measures the cards on show
                        // and fails if there are none.
                        frmfull* w = Up<frmfull>();
                        return w && w->Drill().Frame().Running && !w->Drill().OnShow.empty();
                    })
             .Then("the running table",
                   [] {
                       RunsMaximised();
                       LooksWhole("full-table-run");
                       FullTableCardsWhole();
                   })
             .Click("Stop", [] { return Up<frmfull>()->Start; })
             .Until("the results", [] { return Up<frmfull>() && Up<frmfull>()->Results->isVisible(); })
             .Then("the results",
                   [] {
                       LooksWhole("full-table-stopped");
                       // Begun with the results up and before the second launch, so that the sizes
                       // the relaunch asks for are among those recorded.
                       SizesGiven::Watch(*Up<frmfull>());
                   })
             .Click("Launch again", [] { return Up<frmfull>()->Launch; })
             .Until("a table dealt again",
                    [] {
                        frmfull* w = Up<frmfull>();
                        return w && w->Drill().Frame().Running && !w->Drill().OnShow.empty();
                    })
             .Then("the second run",
                   [] {
                       RunsMaximised();
                       // Comes after the second table is dealt, when the relaunch has done its
                       // resizing.
                       SizesGiven::ExpectNoneSmaller();
                   })
             .Click("Stop again", [] { return Up<frmfull>()->Start; })
             .Until("the results again", [] { return Up<frmfull>() && Up<frmfull>()->Results->isVisible(); })
             .Click("Exit", [] { return Up<frmfull>()->ExitOptions; });
     }},
    {"The chip drill's results after one right total lie within the window", 4,
     [](ExitDriver& d) {
         d.Await("the chip drill", Modal<frmChipsD>())
             .Then("one total, Count Up",
                   [] {
                       // With a single total asked for, the run ends by itself after the one
                       // answer, which is why this row has no Stop step.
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
                       // The answer is read from the drill's own question, so it is right whatever
                       // chips were drawn.
                       w->AnswerBox->setText(QString::number(w->Drill().Question().Total));
                       // The Enter of the next step goes to the widget with the focus.
                       w->AnswerBox->setFocus();
                   })
             .Key("Enter", Qt::Key_Return)
             .Until("the counted-up results",
                    [] {
                        frmChipsD* w = Up<frmChipsD>();
                        // The results page can be up while its numbers are still counting. Waiting
                        // for the first display to reach 1, the one right answer, has the picture
                        // show the final figures.
                        return w && w->Results->isVisible() && !w->Drill().Frame().Running &&
                               w->ResultLeds[0]->intValue() == 1;
                    })
             .Then("the results", [] { LooksWhole("chips-results"); })
             .Click("Exit of the drill screen", [] { return Up<frmChipsD>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmChipsD>()->ExitOptions; });
     }},
    {"Shuffle Tracking's status line and target box lie within the window", 6,
     [](ExitDriver& d) {
         // Needs an open round twice: once for the picture of the question, then for the wrong
         // click. The rounds between them are answered right by DeepCutAsked until one asks for a
         // cut deep enough to be missed by 141 cards.
         d.Await("the shuffle tracking drill", Modal<frmstdrills>())
             .Then("Count Up", [] { Up<frmstdrills>()->OptC[2]->setChecked(true); })
             .Click("Launch", [] { return Up<frmstdrills>()->Launch; })
             .Until("the question",
                    [] {
                        frmstdrills* w = Up<frmstdrills>();
                        return w && w->Drill().Round() && !w->Drill().Round()->Answered;
                    })
             .Then("the question", [] { LooksWhole("shuffle-tracking-question"); })
             .Until("a cut asked below card 141, the ones above it answered right",
                    [] { return DeepCutAsked(); })
             .Until("the stack clicked 141 cards above the cut", [] { return ClickOnStack(-141); })
             .Until("the miss on show",
                    [] {
                        frmstdrills* w = Up<frmstdrills>();
                        // Answered turns true for a right click too; it stands for the miss here
                        // because the step before clicked 141 cards off.
                        return w && w->Drill().Round() && w->Drill().Round()->Answered;
                    })
             .Then("the miss", [] { LooksWhole("shuffle-tracking-miss"); })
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
                        // The answer button must be on view as well, since it is clicked right
                        // after the picture.
                        return w && w->Drill().Frame().QuestionOpen && w->AnswerButtons[0]->isVisible();
                    })
             .Then("the question", [] { LooksWhole("flash-auto-question"); })
             .Click("Hit", [] { return Up<frmflash>()->AnswerButtons[0]; })
             // A wrong answer shows the note on the marked play in the hint's place.
             .Until("the feedback",
                    [] {
                        frmflash* w = Up<frmflash>();
                        // The hand is not chosen by the test, so Hit may be right or wrong; either
                        // of the two notes counts as feedback.
                        return w && (w->Hint->isVisible() || w->WaitNote->isVisible());
                    })
             .Then("the feedback", [] { LooksWhole("flash-auto-feedback"); })
             .Click("Stop", [] { return Up<frmflash>()->Stop; })
             .Click("Exit of the drill screen", [] { return Up<frmflash>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmflash>()->ExitOptions; });
     }},
    {"The Discard Tray drill shows its run and its results within the window", 1,
     [](ExitDriver& d) {
         // Count Up is chosen as in the other untimed rows, so that the run is ended by Stop.
         d.Await("the discard tray drill", Modal<frmdepth>())
             .Then("Count Up", [] { Up<frmdepth>()->OptC[5]->setChecked(true); })
             .Click("Launch", [] { return Up<frmdepth>()->Launch; })
             .Until("the run", [] { return Up<frmdepth>() && Up<frmdepth>()->Drill().Frame().Running; })
             .Then("the run", [] { LooksWhole("discard-tray-run"); })
             .Click("Stop", [] { return Up<frmdepth>()->Stop; })
             .Until("the results", [] { return Up<frmdepth>() && Up<frmdepth>()->Results->isVisible(); })
             .Then("the results", [] { LooksWhole("discard-tray-results"); })
             .Click("Exit of the drill screen", [] { return Up<frmdepth>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmdepth>()->ExitOptions; });
     }},
    {"The Counting drill shows its run and its results within the window", 2,
     [](ExitDriver& d) {
         d.Await("the counting drill", Modal<frmcount>())
             .Then("the options", [] { LooksWhole("counting-options"); })
             .Then("Running Count every 8 cards, dealt fast, Automatic",
                   [] {
                       // The settings are made in one step before the launch. Automatic mode times
                       // the questions, so the steps from the question to Stop work against that
                       // clock.
                       frmcount* w = Up<frmcount>();
                       w->Drills[3]->setChecked(true);
                       w->Resolution[1]->setChecked(true);
                       w->DealSpeed->setValue(4);
                       w->TimerMode[0]->setChecked(true);
                   })
             .Click("Launch", [] { return Up<frmcount>()->Launch; })
             .Until("the run", [] { return Up<frmcount>() && Up<frmcount>()->Drill().Frame().Running; })
             .Then("the run", [] { LooksWhole("counting-run"); })
             .Until("the question",
                    [] { return Up<frmcount>() && Up<frmcount>()->Drill().Frame().QuestionOpen; })
             .Then(
                 "the question",
                 [] {
                     LooksWhole("counting-question");
                     frmcount* w = Up<frmcount>();
                     // Ends only this step. The tray is not on view in each setting, and without
                     // it there is nothing to cover.
                     if (!w->Tray->isVisible()) return;
                     // The casts give the list one element type, as the members are of different
                     // widget classes. geometry() is relative to the parent, so a widget added
                     // here has to share the tray's parent for the comparison to hold.
                     for (QWidget* other :
                          {static_cast<QWidget*>(w->BigFrame), static_cast<QWidget*>(w->Cards),
                           static_cast<QWidget*>(w->PadPanel), static_cast<QWidget*>(w->AnswerBox)})
                         EXPECT_FALSE(other->isVisible() && other->geometry().intersects(w->Tray->geometry()))
                             << other->objectName().toStdString() << " lies over the discard tray";
                 })
             .Click("Stop", [] { return Up<frmcount>()->Start; })
             .Until("the results", [] { return Up<frmcount>() && Up<frmcount>()->Results->isVisible(); })
             .Then("the results", [] { LooksWhole("counting-results"); })
             .Click("Exit of the drill screen", [] { return Up<frmcount>()->ExitDrill; })
             .Click("Exit", [] { return Up<frmcount>()->ExitOptions; });
     }},
    {"OVTest's script list lies within the window", 5,
     [](ExitDriver& d) {
         // This window has no options page or run to go through, so one look is enough. Its Exit
         // is a toolbar action, and the click needs the button that the toolbar made for it.
         d.Await("OVTest", Modal<frmOVTest>())
             .Then("the scripts", [] { LooksWhole("ovtest"); })
             .Click("Exit",
                    [] { return Up<frmOVTest>()->BBar->widgetForAction(Up<frmOVTest>()->Tool("exit2")); });
     }},
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second testing::Test
// base beside the one ProgramTest already has.
class DrillScreensFitChild : public test::ProgramTest, public ::testing::WithParamInterface<FitRow> {};

// Run by DrillScreensFit below on each screen: a new player's program with real waits opens the
// drill from the table's drills screen, as a person does.
TEST_P(DrillScreensFitChild, EveryControlShown) {
    // Skipped in an ordinary run of the test program, where the screen is not one of the sizes
    // wanted.
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside DrillScreensFit.AtEveryScreen";
    const FitRow& row = GetParam();
    // The child is started for one screen size, and the program under test is given that same
    // size.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    test::WholeProgram run(m_data, m_lock,
                           [](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Fit Walker")); }, nullptr,
                           {}, {screen});
    ASSERT_TRUE(run.Start());
    run.game.Player().DrillCountdown = 0;
    run.Activate();
    ExitDriver driver;
    // The queue has three parts: the way into the drill, the row's own steps, and the way back out
    // to the table. Their order here is the order in which they are played.
    driver.Await("the drills screen", Modal<frmdrills>())
        .Click("the drill's button",
               [row]() -> QWidget* {
                   auto* drills = Up<frmdrills>();
                   return drills ? drills->DrillButtons[static_cast<std::size_t>(row.Drill)] : nullptr;
               })
        .Await("the drill", [] {
            // Accepts whichever modal window has replaced the drills screen; the row's first Await
            // then asks for the particular class.
            QWidget* modal = QApplication::activeModalWidget();
            return modal != nullptr && qobject_cast<frmdrills*>(modal) == nullptr ? modal : nullptr;
        });
    row.Steps(driver);
    driver.Await("the drills screen back", Modal<frmdrills>()).Click("Exit back to Game", [] {
        return Up<frmdrills>() ? Up<frmdrills>()->Exit : nullptr;
    });
    // Has to come before the signal below, which returns only after the drills screen has been
    // left. Started after it, the driver would have no one to open or close the windows for it.
    driver.Start();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
    // Reached once the drills screen has closed. The two checks go together: no step reported a
    // fault, and the queue was played to its end.
    EXPECT_EQ(driver.Fault(), "");
    EXPECT_TRUE(driver.Done());
}

// The prefix "Drills" and the index that ValuesIn gives each row make up the test names, such as
// Drills/DrillScreensFitChild.EveryControlShown/3. The filter in AtEveryScreen spells out the
// prefix and the fixture, so rename them together.
INSTANTIATE_TEST_SUITE_P(Drills, DrillScreensFitChild, ::testing::ValuesIn(kFitRows));

// Every drill on the smallest screen the program supports (800x600) and at 1024x768; the full
// table, whose picture and cards follow the screen, also at 1280x1024.
TEST(DrillScreensFit, AtEveryScreen) {
    // A child process runs the same test program; without this it could start children of its own.
    if (test::InScreenChild()) GTEST_SKIP();
    std::vector<test::ChildRun> runs;
    // Seven rows on the two smaller screens make 14 runs, and the full table (button 3) on
    // 1280x1024 makes it 15.
    for (std::size_t row = 0; row < std::size(kFitRows); ++row)
        for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            if (screen.width() < 1280 || kFitRows[row].Drill == 3)
                runs.push_back({QStringLiteral("Drills/DrillScreensFitChild.*/%1").arg(row), screen});
    test::RunSideBySide(runs);
}

}  // namespace
}  // namespace ovanta
