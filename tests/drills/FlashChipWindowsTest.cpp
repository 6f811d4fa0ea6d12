/*
 * Drives the flash card and chip drill windows as a player would, with clicks, typed keys and
 * drags, then checks the widgets, the drill's counters, the saved options and the statistics
 * files. Most tests enter through the drills screen: a hook receives the opened dialog, the test
 * body plays inside it, and the dialog is then left through its own exit buttons. The test host
 * stands in for the outside world, so waits, notices, confirmations and report requests can be
 * recorded or answered by the test. What a window stores on the player is checked after it has
 * been left, while the drill's live state has to be read inside the body.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "DrillTestHost.h"
#include "drills/DrillStats.h"
#include "drills/FlashChipPictures.h"
#include "drills/ScriptStepKinds.h"
#include "drills/TestScriptModel.h"
#include "drills/frmChipsD.h"
#include "drills/frmdrills.h"
#include "drills/frmflash.h"
#include "engine/PlayerCompanionFiles.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

// Hard hands hit and soft hands stand; nothing else is played.
void HitHardStandSoft(StrategyState& s) {
    // The blanket fill has to come first, because it covers the soft stand and surrender tables
    // too and would wipe out the two exceptions set below.
    for (IndexTable& t : s.IndexTables)
        t.fill(kNeverAct);
    s.IndexTables[kSoftStandKind].fill(kAlwaysAct);
    // Clears columns 6 to 8 in ten rows of the surrender table, 30 cells in all, so they hold no
    // entry instead of the "never act" value filled in above.
    for (int row = 0; row < 10; ++row)
        for (int column = 6; column <= 8; ++column)
            s.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
}

// Opens the drill behind the given button, runs body on its window and leaves it again. Callers
// must name Window themselves, since a lambda argument cannot be matched to the std::function
// parameter to deduce it.
template <typename Window>
void FromDrillsScreen(Host& h, int button, const std::function<void(Window&)>& body) {
    frmdrills screen(h.H);
    bool opened = false;
    // The whole test body runs inside this hook. If the dialog is of another class, the cast
    // yields null and the assertion returns from the lambda alone, leaving opened false, so the
    // check at the end fails as well.
    screen.DialogShown = [&](QDialog& dialog) {
        auto* window = qobject_cast<Window*>(&dialog);
        ASSERT_NE(window, nullptr);
        opened = true;
        window->resize(1300, 900);
        body(*window);
        // Both exits are pressed whatever page body ended on: ExitDrill goes back to the options,
        // and ExitOptions leaves the window. A failed assertion in body returns from body alone,
        // so these clicks still follow it.
        window->ExitDrill->click();
        window->ExitOptions->click();
    };
    screen.show();
    // Qt ignores click() on a disabled button, so this assertion tells a locked drill apart from a
    // dialog that failed to open.
    ASSERT_TRUE(screen.DrillButtons[static_cast<std::size_t>(button)]->isEnabled());
    screen.DrillButtons[static_cast<std::size_t>(button)]->click();
    EXPECT_TRUE(opened);
}

// The play the strategy wants for the situation on show.
int RightPlay(frmflash& w) {
    // Reads the hand and count on show at the moment of the call. Take the result before answering
    // and ask again for the next question, since an accepted answer brings up another hand.
    FlashEngine engine = w.Drill().Setup().Engine;
    return FlashCorrectPlay(w.Drill().Hand(), 0, AllowedActions(w.Drill().Setup().Options),
                            w.Drill().CountShown(), w.Drill().Setup().DoubleAnyCards, engine);
}

// A drag across the cards: sideways stands, up and down hits.
void Scratch(QWidget* picture, bool sideways) {
    const QPoint from(60, 60);
    // The drags move 20 pixels along the main axis and 2 across it: (60,60) to (80,62) for
    // sideways, (60,60) to (62,80) for up and down. Neither is perfectly straight, as with a real
    // hand.
    const QPoint to = sideways ? QPoint(80, 62) : QPoint(62, 80);
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    // In Qt a move event carries NoButton as its own button and lists the held ones separately, so
    // the left button goes in the second place. Without it the move would not look like a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), picture->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the picture has handled the move before the release arrives.
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
}

// Plays a four-round run with one deliberate miss, answering by button, key and drag, and follows
// that miss into the counters, the statistics file, the error tables and the printed report.
TEST(frmflashWindow, CountUpRunByButtonsKeysAndGestures) {
    Host h;
    h.Player.DrillKeys.Set(0, 'H');
    h.Player.DrillKeys.Set(1, 'S');
    h.Player.DrillKeys.Set(2, 'P');
    h.Player.DrillKeys.Set(3, 'R');
    h.Player.DrillKeys.Set(4, 'D');
    HitHardStandSoft(h.H.Strategy);
    std::vector<ReportRequest> requests;
    // Keeps the report requests so that their contents can be examined after Print is clicked.
    h.H.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    FromDrillsScreen<frmflash>(h, 0, [&](frmflash& w) {
        EXPECT_TRUE(w.Hands[kHandsDefault]->isChecked());
        EXPECT_TRUE(w.Count[kCountZero]->isChecked());
        for (QCheckBox* b : w.Situations)
            EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(w.RoundsBox->text(), QString::number(h.Player.DrillSettings.Flash2));
        EXPECT_EQ(w.Decks->value(), 4);
        EXPECT_FALSE(w.Gorilla->isVisible());
        test::SaveScreenshot(w, "drills/frmflash-options");
        w.TimerMode[2]->setChecked(true);
        // Four rounds with a single miss make the expected accuracy a round figure: 3 of 4 is 75
        // percent.
        w.RoundsBox->setText(QStringLiteral("4"));
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        // A wrong button, then the right one; a key; a scratch of the cards.
        const int right = RightPlay(w);
        // Picks stand when hit is right and hit in all other cases, so the pressed button is wrong
        // whatever the hand is.
        w.AnswerButtons[static_cast<std::size_t>(right == kActionHit ? kActionStand : kActionHit)]->click();
        EXPECT_EQ(w.Drill().MarkedButton(), right);
        // The same hand is still on show after the miss, so right stays valid. The miss and its
        // correction together make one round.
        w.AnswerButtons[static_cast<std::size_t>(right)]->click();
        const int key = RightPlay(w);
        // Key slots and play numbers run in different orders. Slot 2 was set to 'P' above, but
        // play 2 types 'D', so this string is laid out by play number, not by slot.
        QTest::keyClick(&w, "HSDPR"[key]);
        // Three answers have been given, yet two rounds are counted: the corrected miss is one and
        // the key press is the other.
        EXPECT_EQ(w.Drill().Frame().DrillRounds, 2);
        int scratches = 0;
        while (w.Drill().Frame().Running) {
            const int play = RightPlay(w);
            const int before = w.Drill().Frame().DrillRounds;
            // Only hit and stand have a drag; any other play falls back to its button.
            if (play == kActionHit || play == kActionStand) {
                Scratch(w.Picture, play == kActionStand);
                ++scratches;
            } else {
                w.AnswerButtons[static_cast<std::size_t>(play)]->click();
            }
            // The assertion also ends the loop: if an answer is not taken, the body returns here
            // instead of repeating the same hand forever.
            ASSERT_EQ(w.Drill().Frame().DrillRounds, before + 1) << play;
        }
        // Guards against a run in which no hand could be answered by a drag, which would leave the
        // gestures untested.
        ASSERT_GT(scratches, 0);
        EXPECT_EQ(h.Player.ScratchHintShown.At(0), 'Y');
        EXPECT_TRUE(w.Results->isVisible());
        test::SaveScreenshot(w, "drills/frmflash-results");
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);
        DrillStatsRecord stats;
        ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Flashcard, stats).Ok);
        EXPECT_EQ(stats.NextSlot[6], 1);
        EXPECT_EQ(stats.AccuracyPercent[6][0], 75);
        ErrorTablesRecord onDisk;
        ASSERT_TRUE(CompanionFiles::ReadErrorTables(h.Data.Path(), 2, onDisk).Ok);
        // Compares the tables read back from the file with those the drill holds in memory, so the
        // miss must have been written and not just counted.
        EXPECT_EQ(onDisk, w.Drill().Errors());
        // Print hands the preview the options, the displays and the one wrong answer.
        w.Print->click();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Type, ReportType::ReportFlashCardDrills);
        // std::get throws if the snapshot holds another kind of report, so the type of the payload
        // is checked here along with the fetch.
        const auto shot = std::get<FlashCardDrillSnapshot>(requests[0].Snapshot());
        EXPECT_EQ(shot.CountChoice, kCountZero);
        EXPECT_EQ(shot.SituationSet, kHandsDefault);
        EXPECT_EQ(shot.Timer, ReportTimerMode::CountUp);
        EXPECT_EQ(shot.AutoRounds, "4");
        EXPECT_EQ(shot.Displays.Rating, w.ResultLeds[2]->value());
        ASSERT_EQ(shot.Log.size(), 1u);
        // The drill's miss log is read from index 1, while the report's log starts at 0; both
        // point at the first and only miss.
        EXPECT_EQ(shot.Log[0].Situation, w.Drill().MissLog().Situation[1]);
    });
    // Read after the window has been left, so these values come from the player's record and not
    // from the widgets.
    const FlashDrillOptions stored = LoadFlashOptions(h.Player);
    EXPECT_EQ(stored.TimerMode, 2);
    EXPECT_EQ(stored.Rounds, 4);
}

// Plays on until a five-card hand comes up at the third card setting, then uses the same window
// for an index test.
TEST(frmflashWindow, FiveCardsAtTheLargestSizeAndIndexTest) {
    Host h;
    FromDrillsScreen<frmflash>(h, 0, [&](frmflash& w) {
        w.Cards[3]->setChecked(true);
        w.TimerMode[1]->setChecked(true);
        // The loop below gives at most 390 answers, so 400 rounds ensure that the run cannot end
        // before the search does.
        w.RoundsBox->setText(QStringLiteral("400"));
        // Unticks all the situations and then ticks one, so the hands come from the hard
        // hit-or-stand group alone.
        for (QCheckBox* b : w.Situations)
            b->setChecked(false);
        w.Situations[kBoxHardHitStand]->setChecked(true);
        w.Launch->click();
        EXPECT_EQ(w.SizeClass().Class, 3);
        for (int guard = 0; guard < 390 && w.Drill().Hand().CardCount < 5; ++guard)
            w.AnswerButtons[static_cast<std::size_t>(RightPlay(w))]->click();
        // Tells a five-card hand found apart from a loop that stopped because its guard ran out.
        ASSERT_EQ(w.Drill().Hand().CardCount, 5);
        test::SaveScreenshot(w, "drills/frmflash-run");
        w.Stop->click();
        EXPECT_FALSE(w.Drill().Frame().Running);
        w.ExitDrill->click();

        // "Index Test": the typed index is judged, and Enter answers.
        w.Count[kCountIndexTest]->click();
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        EXPECT_TRUE(w.TestCount->isVisible());
        // Types the index the drill itself uses, so this first answer is right.
        w.TestCount->setText(QString::number(w.Drill().IndexUsed()));
        QTest::keyClick(w.TestCount, Qt::Key_Return);
        // Text that is not a number is not refused here as it is on the options page. It counts as
        // a wrong answer, which gives two rounds and one error.
        w.TestCount->setText(QStringLiteral("abc"));
        QTest::keyClick(w.TestCount, Qt::Key_Return);
        EXPECT_EQ(w.Drill().Frame().DrillRounds, 2);
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);
        w.Stop->click();
    });
}

TEST(frmflashWindow, AutoRunTimesOutAndGorillaShows) {
    Host h;
    FromDrillsScreen<frmflash>(h, 0, [&](frmflash& w) {
        // The Gorilla box is hidden until Ctrl+G, which both shows and ticks it.
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(w.Gorilla->isChecked());
        EXPECT_TRUE(w.Gorilla->isVisible());
        w.Count[kCountRandom]->setChecked(true);
        w.Testing[1]->setChecked(true);
        w.RoundsBox->setText(QStringLiteral("3"));
        // In "Auto" the speed bar stays live during the run and sets the pace at once.
        bool moved = false;
        h.DuringWait = [&] {
            // The hook is called for many waits, so it acts once, on the first one that falls
            // inside a running drill.
            if (moved || !w.Drill().Frame().Running) return;
            moved = true;
            EXPECT_TRUE(w.Speed->isEnabled());
            w.Speed->setValue(20);
            EXPECT_EQ(w.Drill().Frame().Settings().TestSpeed, 20);
        };
        // The click returns only when the whole run is over, so anything done during the run has
        // to be done from the wait hook.
        w.Launch->click();  // nothing answers: every round times out
        // The hook refers to locals of this body, so it must be taken off before they go out of
        // scope.
        h.DuringWait = nullptr;
        EXPECT_TRUE(moved);
        EXPECT_FALSE(w.Drill().Frame().Running);
        // Three rounds without an answer give three errors and three entries in the miss log.
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 3);
        EXPECT_EQ(w.Drill().MissLog().Used, 3);
        w.ExitDrill->click();
        w.TimerMode[2]->setChecked(true);
        w.Launch->click();
        EXPECT_FALSE(w.CountPanel->isVisible());
        EXPECT_TRUE(w.AnswerButtons[6]->isVisible());
        EXPECT_FALSE(w.Speed->isEnabled());  // the alarm is fixed for the run
        test::SaveScreenshot(w, "drills/frmflash-gorilla");
        w.Stop->click();
        EXPECT_TRUE(w.Speed->isEnabled());
    });
    // The Gorilla choice is read from the packed options word, which shows that it outlives the
    // window.
    EXPECT_TRUE(UnpackFlashOptions(h.Player.FlashOptions).Gorilla);
}

TEST(frmflashWindow, StrategyWindowsAndBadInput) {
    Host h;
    std::vector<StrategyTableRequest> requests;
    int systems = 0;
    StrategyMaskRecord mask;
    // The host keeps a pointer to this local record, so it has to outlive the window that uses it.
    h.H.DrillCellMask = &mask;
    h.H.OpenStrategyTable = [&](QWidget*, const StrategyTableRequest& r) {
        requests.push_back(r);
        // Plays the user's part in the strategy table by turning on a single cell, 8 * 10 + 1 =
        // 81. That is why the drill's list later holds exactly one entry.
        if (r.DrillCellEditing) mask.SetCell(0, 8 * 10 + 1, StrategyMaskRecord::kOn);
    };
    h.H.OpenSystems = [&](QWidget*) {
        ++systems;
        h.Player.IndexSet = 3;
    };
    // errs.dat that cannot be written: said once, and the run goes on.
    std::filesystem::create_directory(h.Data.Path() / "errs.dat");
    FromDrillsScreen<frmflash>(h, 0, [&](frmflash& w) {
        std::vector<std::pair<QString, QString>> boxes;  // title, text
        w.Warn = [&](const QString& title, const QString& text) { boxes.emplace_back(title, text); };
        w.SetMask->click();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].DrillCellEditing);
        EXPECT_TRUE(w.Hands[kHandsMask]->isChecked());
        w.Errors->click();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].TableWindowMode, 2);
        w.Systems->click();
        EXPECT_EQ(systems, 1);

        // "1e9" would pass as a number in a floating-point parse, so it checks that digits alone
        // are accepted.
        for (const char* bad : {"1e9", "abc"}) {
            w.SetTo->setText(QString::fromLatin1(bad));
            w.Launch->click();
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back(), std::pair(QStringLiteral("Input Error"),
                                              QStringLiteral("Non-numeric character found in Set to box")));
            EXPECT_EQ(w.Pages->currentIndex(), 0);
        }
        // All digits but too large for 32 bits: it passes the numeric check, and the launch stops
        // at the Auto box instead. The text must stay as typed, because the value is cut to its
        // limit only by a launch that goes through.
        w.SetTo->setText(QStringLiteral("99999999999"));
        w.RoundsBox->setText(QStringLiteral("abc"));
        w.Launch->click();
        EXPECT_EQ(boxes.back(), std::pair(QStringLiteral("Input Error"),
                                          QStringLiteral("Non-numeric character found in Auto box")));
        EXPECT_EQ(w.SetTo->text(), QStringLiteral("99999999999"));
        w.RoundsBox->setText(QStringLiteral("99999999999"));
        w.TimerMode[2]->setChecked(true);
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        // The launch succeeded this time, so 99999999999 has been cut to the limit of 100 and the
        // box shows it.
        EXPECT_EQ(w.SetTo->text(), QStringLiteral("100"));
        EXPECT_EQ(w.Drill().List().size(), 1u);  // the marked cell
        const int right = RightPlay(w);
        // Counted just before the two wrong answers, so earlier notices do not matter and the
        // check is for one more, not two.
        const std::size_t notices = h.Notices.size();
        w.AnswerButtons[static_cast<std::size_t>(right == kActionHit ? kActionStand : kActionHit)]->click();
        w.AnswerButtons[static_cast<std::size_t>(right == kActionHit ? kActionStand : kActionHit)]->click();
        EXPECT_EQ(h.Notices.size(), notices + 1);
        // An answer while paused is refused with a "Warning" box.
        w.Pause->click();
        ASSERT_TRUE(w.Drill().Frame().Paused);
        w.AnswerButtons[static_cast<std::size_t>(right)]->click();
        EXPECT_EQ(boxes.back(), std::pair(QStringLiteral("Warning"),
                                          QStringLiteral("You are Paused. Hit the Continue button")));
        w.Stop->click();
    });
    // The systems hook set this to 3, and it must be back at 0 once the window has been left.
    EXPECT_EQ(h.Player.IndexSet, 0);
    EXPECT_EQ(h.Player.DrillSettings.Flash1, 100);
    // 99999999999 rounds are stored as 32767, the largest signed 16-bit value.
    EXPECT_EQ(h.Player.DrillSettings.Flash2, 32767);
}

// Takes a flash card step through its full path: from the script into the player, through the
// window, and back into the script. The first pass edits the step and the second runs it.
TEST(frmflashWindow, FlashcardStepRunsAndEdits) {
    Host h;
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    auto script = std::make_unique<TestScriptRecord>();
    script->OptionWord2[0] = 6;
    script->Setting1[0] = 40;
    script->Setting2[0] = 2;
    script->Setting3[0] = 12;
    DrillScriptRun run;
    run.Editing = true;
    bool shown = false;
    // RunScriptDrill blocks in the window's own event loop, so the timer is set beforehand and
    // fires inside that loop, where the window can be found as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmflash*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shown = true;
        EXPECT_TRUE(w->Banner->isVisible());
        EXPECT_EQ(w->Decks->value(), 6);
        w->Hands[kHandsMask]->setChecked(true);
        w->ExitOptions->click();
    });
    LoadStepIntoPlayer(*script, 0, ScriptStepKind::Flashcard, h.Player);
    ASSERT_TRUE(RunScriptDrill(kinds, ScriptStepKind::Flashcard, h.H, run, nullptr));
    // Must follow the run, since the window leaves its choices on the player and this call copies
    // them into the script.
    StoreStepFromPlayer(h.Player, ScriptStepKind::Flashcard, *script, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(run.StepText, "Mask");
    EXPECT_EQ(script->OptionWord2[0], 6);
    EXPECT_EQ(script->Setting3[0], 12);
    // Hands is the choice changed in the window; the deck count and Setting3 checked above were
    // left alone and must come back as they went in.
    EXPECT_EQ(UnpackFlashOptions(script->OptionWord1[0]).Hands, kHandsMask);

    // Running the step: the window closes by itself after the run, with the step done.
    DrillScriptRun running;
    running.Running = true;
    // Default options apart from timer mode 0 and testing mode 1, the automatic mode in which
    // unanswered rounds time out. The run can therefore finish with no input after Launch.
    script->OptionWord1[0] = PackFlashOptions([] {
        FlashDrillOptions o;
        o.TimerMode = 0;
        o.Testing = 1;
        return o;
    }());
    script->Setting3[0] = 2;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmflash*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->Launch->click();
    });
    // The script was changed since the last load, so the player has to be filled again before the
    // second run.
    LoadStepIntoPlayer(*script, 0, ScriptStepKind::Flashcard, h.Player);
    ASSERT_TRUE(RunScriptDrill(kinds, ScriptStepKind::Flashcard, h.H, running, nullptr));
    EXPECT_TRUE(running.StepDone);
    ASSERT_TRUE(running.Figures.has_value());
    // No round is answered, so the accuracy is present but zero.
    EXPECT_EQ(running.Figures->AccuracyPercent, 0);
    // The run record is a local of this test, so the host must not hold on to it after the step.
    EXPECT_EQ(h.H.Script, nullptr);
}

TEST(frmflashWindow, ResetStatsAsksFirstAndKeepsTheOtherDrills) {
    Host h;
    // Stores one run for each of two drills by reusing the record with another kind, so that the
    // reset can be seen to clear one and spare the other.
    DrillRun run;
    run.Kind = DrillKind::Flashcard;
    run.Rounds = 5;
    ASSERT_TRUE(AppendDrillRunToFile(h.Data.Path(), 2, run).Ok);
    run.Kind = DrillKind::Counting;
    ASSERT_TRUE(AppendDrillRunToFile(h.Data.Path(), 2, run).Ok);
    std::vector<QString> asked;
    bool yes = false;
    h.H.Confirm = [&](const QString& title, const QString& text) {
        asked.push_back(title + ": " + text);
        // Captured by reference, so changing yes further down changes the answer to the next
        // question: first refused, then agreed.
        return yes;
    };
    frmflash w(h.H);
    DrillStatsRecord stats;
    w.ResetStats->click();
    ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Flashcard, stats).Ok);
    // The first click was answered no, so the stored run is still there.
    EXPECT_EQ(stats.NextSlot[0], 1);
    yes = true;
    w.ResetStats->click();
    ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Flashcard, stats).Ok);
    // An emptied record compares equal to a freshly made one.
    EXPECT_EQ(stats, DrillStatsRecord{});
    ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Counting, stats).Ok);
    EXPECT_EQ(stats.NextSlot[0], 1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(
        asked[0],
        QStringLiteral("Reset Confirm: Are you sure you want to reset all statistics for the Flash Drills?"));
}

// The chip drill's Print asks for the flash card drill report, of the flash drill's saved options
// and with an empty log of wrong answers.
TEST(frmChipsDWindow, PrintAsksForTheFlashCardReport) {
    Host h;
    FlashDrillOptions flash = LoadFlashOptions(h.Player);
    flash.Hands = kHandsDefault;
    flash.TimerMode = 1;
    StoreFlashOptions(flash, h.Player);
    std::vector<ReportRequest> requests;
    h.H.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    int introduced = 0;
    h.H.Introduce = [&introduced](QWidget*, int) { ++introduced; };
    frmChipsD w(h.H);
    // Zeroed after the window is built, so that only calls caused by Print are counted.
    introduced = 0;
    ASSERT_TRUE(w.Print->isEnabled());
    w.Print->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportFlashCardDrills);
    const auto s = std::get<FlashCardDrillSnapshot>(requests[0].Snapshot());
    EXPECT_EQ(s.SituationSet, kHandsDefault);
    EXPECT_EQ(s.Timer, ReportTimerMode::CountDown);
    EXPECT_TRUE(s.Log.empty());
    EXPECT_EQ(introduced, 0) << "building the report moves no helper";
}

TEST(frmChipsDWindow, ChipRunToItsEnd) {
    Host h;
    // A statistics file cut short reads as if padded.
    {
        std::ofstream shortFile(h.Data.Path() / "stata.102", std::ios::binary);
        shortFile << "0123456789";
    }
    // One stored setting at the top of the 16-bit range and one below zero, both in place before
    // the window reads them.
    h.Player.DrillSettings.Chips5 = 32767;
    h.Player.DrillSettings.Chips4 = -5;
    FromDrillsScreen<frmChipsD>(h, 4, [&](frmChipsD& w) {
        EXPECT_EQ(w.MaxHeight->value(), 30);
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(w.Sizes[static_cast<std::size_t>(i)]->isChecked());
        EXPECT_EQ(w.SpeedText->text(), QStringLiteral("5.0"));
        test::SaveScreenshot(w, "drills/frmChipsD-options");
        for (const char* bad : {"1e9", "abc"}) {
            w.Tolerance->setText(QString::fromLatin1(bad));
            w.Launch->click();
            // Here the refusal arrives as a notice to the host, not through the window's own Warn
            // hook as in the flash drill.
            EXPECT_EQ(h.Notices.back(), QStringLiteral("Non-numeric character"));
        }
        // Too large for 32 bits, so it is stored as 2147483647, which is checked once the window
        // has been left.
        w.Tolerance->setText(QStringLiteral("99999999999"));
        w.TestCountBox->setText(QStringLiteral("3"));
        w.Sizes[6]->setChecked(true);
        w.Mixed->setChecked(true);
        w.MaxHeight->setValue(12);
        w.TimerMode[2]->click();
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        // The drill screen's control pane carries the drill's title panel.
        const auto* panel = w.findChild<QLabel*>(QStringLiteral("TitlePanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->text(), QStringLiteral(" Chip Drills"));
        EXPECT_TRUE(panel->isVisible());
        test::SaveScreenshot(w, "drills/frmChipsD-question");
        // An answer while paused is refused with a "Warning" box.
        std::vector<std::pair<QString, QString>> boxes;  // title, text
        w.Warn = [&](const QString& title, const QString& text) { boxes.emplace_back(title, text); };
        w.Pause->click();
        ASSERT_TRUE(w.Drill().Frame().Paused);
        // The total typed is the right one, so being paused is the only ground for refusing it.
        w.AnswerBox->setText(QString::number(w.Drill().Question().Total));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.back(), std::pair(QStringLiteral("Warning"),
                                          QStringLiteral("You are Paused. Hit the Continue button")));
        // The same button resumes the run, and the question that was refused an answer is still
        // open.
        w.Pause->click();
        ASSERT_FALSE(w.Drill().Frame().Paused);
        w.AnswerBox->setText(QString::number(w.Drill().Question().Total));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        h.Pauses.SetDuringWait([&](const ImmediateWaits::Call& call) {
            // The wait of 1.5 seconds is the one during which a missed total is on show. Comparing
            // for equality is sound because 1.5 has an exact binary form.
            if (call.Seconds == 1.5) test::SaveScreenshot(w, "drills/frmChipsD-review");
        });
        // No chip total is negative, so this is a certain miss.
        w.AnswerBox->setText(QStringLiteral("-1"));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        h.Pauses.SetDuringWait({});
        w.AnswerBox->setText(QStringLiteral("abc"));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        EXPECT_FALSE(w.Drill().Frame().Running);
        EXPECT_TRUE(w.Results->isVisible());
        DrillStatsRecord stats;
        ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Chips, stats).Ok);
        EXPECT_EQ(stats.NextSlot[0], 1);
        // One right answer out of three: 33.3 percent, stored as 33. The attempt made while paused
        // is not counted.
        EXPECT_EQ(stats.AccuracyPercent[0][0], 33);
    });
    const ChipDrillOptions stored = LoadChipOptions(h.Player);
    EXPECT_EQ(stored.Tolerance, 2147483647);
    EXPECT_EQ(stored.TestCount, 3);
    EXPECT_TRUE(stored.Mixed);
    EXPECT_EQ(stored.TimerMode, 2);
}

// The Enter a person types to go on while a missed total is on show answers nothing: the run's
// results agree with the live counters.
TEST(frmChipsDWindow, TheEnterAfterAMissIsNoAnswer) {
    Host h;
    FromDrillsScreen<frmChipsD>(h, 4, [&](frmChipsD& w) {
        w.TestCountBox->setText(QStringLiteral("2"));
        w.TimerMode[2]->click();  // Count Up: the next total comes after the answer
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        h.Pauses.SetDuringWait([&](const ImmediateWaits::Call& call) {
            // Presses Enter from inside the wait, while the miss is still on show.
            if (call.Seconds == 1.5) QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        });
        // Adding 7 makes the answer wrong whatever the total is.
        w.AnswerBox->setText(QString::number(w.Drill().Question().Total + 7));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        h.Pauses.SetDuringWait({});
        // The next question opens from the event loop, so the test has to let events run until it
        // does, with Qt's time limit as the way out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Drill().Frame().QuestionOpen; }));
        // The readout includes the open question: one finished plus one open is 2.
        EXPECT_EQ(w.Rounds->intValue(), 2);
        // An Enter typed late to go on finds the next question's box empty: still no answer.
        ASSERT_TRUE(w.AnswerBox->text().isEmpty());
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);
        EXPECT_TRUE(w.Drill().Frame().QuestionOpen);
        w.AnswerBox->setText(QString::number(w.Drill().Question().Total));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        ASSERT_FALSE(w.Drill().Frame().Running);
        const DrillResults& results = w.Drill().Frame().Results();
        EXPECT_EQ(results.Rounds, 2);
        EXPECT_EQ(results.Errors, 1);
        // A missing accuracy turns into -1 and fails the comparison instead of being read as a
        // value.
        EXPECT_EQ(results.Accuracy.value_or(-1), 50);
        EXPECT_EQ(w.Rounds->intValue(), results.Rounds);
        EXPECT_EQ(w.AccuracyPanel->text(), QStringLiteral("50%"));
    });
}

// Stop on an open question: the rounds readout and the results leave it out alike.
TEST(frmChipsDWindow, StopLeavesTheOpenQuestionOutOfTheReadout) {
    Host h;
    FromDrillsScreen<frmChipsD>(h, 4, [&](frmChipsD& w) {
        w.TimerMode[2]->click();  // Count Up
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        w.AnswerBox->setText(QString::number(w.Drill().Question().Total));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Drill().Frame().QuestionOpen; }));
        // One question is answered and a second is open, so the readout stands at 2 before Stop.
        EXPECT_EQ(w.Rounds->intValue(), 2);
        w.Stop->click();
        ASSERT_FALSE(w.Drill().Frame().Running);
        EXPECT_EQ(w.Drill().Frame().Results().Rounds, 1);
        EXPECT_EQ(w.Rounds->intValue(), 1);
        // With the open question left out, one right answer of one round makes 100 percent;
        // counting it as a round would have given 50.
        EXPECT_EQ(w.AccuracyPanel->text(), QStringLiteral("100%"));
    });
}

}  // namespace
}  // namespace ovanta
