/*
 * Plays the stack drills through their real Qt widgets, from the drills screen to the statistics
 * file. StackHost supplies the player, a temporary set of callbacks and a replaceable wait, so
 * that a run needs no real time or modal boxes. A test picks options with Choose, clicks Launch
 * and answers by mouse or keyboard. In the automatic timer mode Launch returns only when the run
 * is over, so answers must come from a hook set beforehand; in the counting modes it returns with
 * a round open. Results are checked on the widgets and then by reading the file back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "DrillTestHost.h"
#include "drills/DrillStats.h"
#include "drills/StackDrillPicture.h"
#include "drills/frmdrills.h"
#include "drills/frmstdrills.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

// Adds to the shared host a nickname for each card, a log of sounds played and access to the
// statistics of this drill.
struct StackHost : Host {
    StackHost() {
        // The callback keeps a pointer to this object, so a copy or moved-to host would still log
        // into the first one.
        H.PlaySound = [this](int effect) { Sounds.push_back(effect); };
        // Card codes run from 1 to 52 and are split into a group and a place in it: code 27 gives
        // 26 / 13 = 2 and 26 % 13 = 0, and its nickname is "name27".
        for (int code = 1; code <= 52; ++code)
            Player.Nicknames.at(PlayerRecord::NicknameIndex((code - 1) / 13, (code - 1) % 13))
                .Assign("name" + std::to_string(code));
    }
    int SoundCount(int effect) const {
        return static_cast<int>(std::count(Sounds.begin(), Sounds.end(), effect));
    }
    // Reads from disk on each call, so it sees what a run has really written. The result of the
    // read is not looked at: without a file the record comes back as it was constructed.
    DrillStatsRecord Stats() const {
        DrillStatsRecord record;
        ReadDrillStats(H.DataFolder, H.PlayerNumber, DrillKind::ShuffleTracking, record);
        return record;
    }
    // The extension is the player number plus 100, so player 2 has "stata.102".
    std::filesystem::path StatsFile() const {
        return H.DataFolder / ("stata." + std::to_string(H.PlayerNumber + 100));
    }
    std::vector<int> Sounds;
};

// Opens the window from the drills screen's seventh button, acts, and closes both.
void FromDrillsScreen(StackHost& h, const std::function<void(frmstdrills&)>& act) {
    frmdrills screen(h.H);
    ASSERT_TRUE(screen.DrillButtons[6]->isEnabled());
    bool opened = false;
    // Runs while the drill window is open. A failed ASSERT inside act leaves only act, so the
    // window is still closed by accept.
    screen.DialogShown = [&](QDialog& dialog) {
        auto* w = qobject_cast<frmstdrills*>(&dialog);
        ASSERT_NE(w, nullptr);
        opened = true;
        // A fixed size keeps the drawing area, and with it the cut gap and the screenshots, the
        // same from run to run.
        w->resize(1280, 900);
        act(*w);
        w->accept();
    };
    // Has to be queued before exec, which does not return until the screen closes. Exit is clicked
    // once the click on the drill button has come back.
    QTimer::singleShot(0, &screen, [&] {
        screen.DrillButtons[6]->click();
        screen.Exit->click();
    });
    screen.exec();
    // Without this check a hook that was not called would let the test pass with nothing tried.
    EXPECT_TRUE(opened);
}

// The numbers are button indexes, not enum values. Drill 0 is cut practice, 1 the other cut and 2
// nicknames; layout 0 is flat vertical, 1 flat horizontal and 3 standing; timer 0 runs by itself,
// 1 counts down and 2 counts up. The speed is not touched and stays as loaded from the player.
void Choose(frmstdrills& w, int drill, int layout, int timerMode, int decks, int rounds) {
    w.opth[static_cast<std::size_t>(drill)]->setChecked(true);
    w.optL[static_cast<std::size_t>(layout)]->setChecked(true);
    w.OptC[static_cast<std::size_t>(timerMode)]->setChecked(true);
    w.VScroll1[1]->setValue(decks);
    w.TxtSet2->setText(QString::number(rounds));
}

// A click on the stack where the round's answer lies, off by `miss` cards.
void ClickAnswer(frmstdrills& w, int miss = 0) {
    // Needs an open round. Everything is read from it before the click, because the click can
    // replace it with the next one.
    const StackRound& r = *w.Drill().Round();
    // Unit turns a target counted in segments into a position in cards, which is what
    // PositionPixel takes.
    const int v = r.Unit * r.Target + miss;
    const int px = PositionPixel(r.Layout, r.Cards, v);
    const bool columns = r.Layout == StackLayout::FlatHorizontal;
    QTest::mouseClick(w.piccards1, Qt::LeftButton, {}, columns ? QPoint(px, 120) : QPoint(120, px));
}

void TypeAnswer(frmstdrills& w, const QString& text) {
    // Empties the box first, so that nothing left over joins the new answer. Return submits it,
    // and the verdict is given before this function comes back.
    w.txttestcount->clear();
    QTest::keyClicks(w.txttestcount, text);
    QTest::keyClick(w.txttestcount, Qt::Key_Return);
}

// Saves a picture of the window at the first verdict on show.
void ShotAtFirstVerdict(StackHost& h, frmstdrills& w, const char* name, bool& shot) {
    // The hook holds references to the window and the flag, so it has to be cleared before either
    // of them goes away.
    h.Pauses.SetDuringWait([&h, &w, name, &shot](const ImmediateWaits::Call&) {
        const auto& round = w.Drill().Round();
        // Waits also happen while a round is still open, so only an answered one counts as a
        // verdict. The flag limits it to one picture.
        if (shot || !round || !round->Answered) return;
        shot = true;
        test::SaveScreenshot(w, name);
    });
}

// Plays the same three rounds in each layout. One right out of three gives 33 percent in the file.
TEST(frmstdrills, AutoCutPracticeRunInEachLayout) {
    struct Case {
        int Layout;  // optL index
        const char* Shot;
        StackLayout Drawn;
    };
    const Case cases[] = {{3, "drills/stdrills-cut-standing", StackLayout::Standing},
                          {0, "drills/stdrills-cut-flat-vertical", StackLayout::FlatVertical},
                          {1, "drills/stdrills-cut-flat-horizontal", StackLayout::FlatHorizontal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shot);
        StackHost h;
        bool shot = false;
        FromDrillsScreen(h, [&](frmstdrills& w) {
            Choose(w, 0, c.Layout, 0, 1, 3);
            int answered = 0;
            // Round 1 right by a click, round 2 a click 8 cards off, round 3 times out.
            h.DuringWait = [&] {
                // The wait hook is also called while a verdict is on show; the Answered test keeps
                // it from clicking the same round twice. After two answers it stays idle, which
                // lets the third round time out.
                const auto& round = w.Drill().Round();
                if (!round || round->Answered || answered >= 2) return;
                EXPECT_EQ(round->Layout, c.Drawn);
                // Eight cards off is beyond the default tolerance of 6. With one deck the highest
                // target is 39, so the click lands at 47 at most and still hits the stack.
                ClickAnswer(w, answered == 0 ? 0 : 8);
                ++answered;
            };
            ShotAtFirstVerdict(h, w, c.Shot, shot);
            // Comes back after all three rounds, verdicts included.
            w.Launch->click();
            h.Pauses.SetDuringWait({});
            const DrillFrame& f = w.Drill().Frame();
            EXPECT_FALSE(f.Running);
            EXPECT_EQ(f.DrillRounds, 3);
            EXPECT_EQ(f.DrillErrors, 2);
            EXPECT_TRUE(w.Results->isVisible());
            EXPECT_EQ(w.ResultLeds[0]->intValue(), 3);
            EXPECT_EQ(h.SoundCount(20), 2);
        });
        EXPECT_TRUE(shot);
        const DrillStatsRecord stats = h.Stats();
        // The first index is the drill and the second the run: one row has been written, in the
        // first place.
        EXPECT_EQ(stats.NextSlot[0], 1);
        EXPECT_EQ(stats.AccuracyPercent[0][0], 33);
    }
}

TEST(frmstdrills, ClickOnTheTopFaceIsIgnored) {
    StackHost h;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        Choose(w, 0, 3, 2, 2, 1);  // Count Up: the round waits for answers
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        // Row 40 lies in the top face, which ends above row 82, so the click gives no position and
        // must not use up the round.
        QTest::mouseClick(w.piccards1, Qt::LeftButton, {}, QPoint(120, 40));
        EXPECT_FALSE(w.Drill().Round()->Answered);
        ClickAnswer(w);
        EXPECT_FALSE(w.Drill().Frame().Running);
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 0);
    });
    EXPECT_EQ(h.Stats().NextSlot[0], 1);
}

// Three rounds: an exact answer, one that is no number and one 3 cards off. Two of three are
// right, which is saved as 67 percent.
TEST(frmstdrills, OtherPlayerCutTypedWithEnterAndTheCountUpAlarm) {
    StackHost h;
    h.Player.DrillSettings.Track2 = 10;  // the alarm
    bool shot = false;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        Choose(w, 1, 3, 2, 8, 3);
        w.VScroll1[0]->setValue(10);
        w.Launch->click();
        DrillFrame& f = w.Drill().Frame();
        ASSERT_TRUE(f.Running);
        const StackRound& r = *w.Drill().Round();
        EXPECT_EQ(r.CutGap, CutGapFor(StackDrillKind::OtherCut, 8, w.DrillArea->height()));
        // Eight decks are 416 cards, one pixel row each, plus the gap and the fixed 84 rows.
        EXPECT_EQ(w.piccards1->height(), 416 + r.CutGap + 84);
        test::SaveScreenshot(w, "drills/stdrills-other-cut");
        // The clock is moved by hand and ticked once, so the alarm at 10 seconds comes without
        // waiting. It plays effect 4 twice and leaves the round open. The count is still 2 at the
        // end, because no more time passes.
        h.Pauses.TestClock().Advance(std::chrono::seconds(10));
        f.TickDrillClock();
        EXPECT_EQ(h.SoundCount(4), 2);
        EXPECT_TRUE(f.Running);
        ShotAtFirstVerdict(h, w, "drills/stdrills-other-cut-verdict", shot);
        // The target is fetched afresh for each answer, since the previous answer has started a
        // new round.
        TypeAnswer(w, QString::number(w.Drill().Round()->Target));
        h.Pauses.SetDuringWait({});
        TypeAnswer(w, QStringLiteral("abc"));
        EXPECT_EQ(f.DrillErrors, 1);
        // One right and one wrong: the third round, open, is no right answer yet.
        EXPECT_EQ(w.AccuracyPanel->text().trimmed(), QStringLiteral("50%"));
        TypeAnswer(w, QString::number(w.Drill().Round()->Target + 3));  // within the tolerance
        EXPECT_FALSE(f.Running);
        EXPECT_EQ(f.DrillErrors, 1);
        EXPECT_EQ(h.SoundCount(4), 2);
    });
    const DrillStatsRecord stats = h.Stats();
    EXPECT_EQ(stats.NextSlot[1], 1);
    EXPECT_EQ(stats.AccuracyPercent[1][0], 67);
}

// The typed name differs from the stored one in case and outer blanks and must still be right. The
// second round is left unanswered and becomes the one error.
TEST(frmstdrills, NicknamesTypedAndTimedOut) {
    StackHost h;
    bool shot = false;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        Choose(w, 2, 3, 0, 6, 2);
        int typed = 0;
        h.DuringWait = [&] {
            const auto& round = w.Drill().Round();
            if (!round || round->Answered || typed > 0) return;
            // Counted before typing, because submitting the answer leads to further waits and so
            // back into this hook.
            ++typed;
            if (!shot) test::SaveScreenshot(w, "drills/stdrills-nickname");
            shot = true;
            EXPECT_EQ(w.Picture().size(), QSize(168, 230));
            TypeAnswer(w, QStringLiteral("  NAME%1 ").arg(round->Target));
        };
        w.Launch->click();
        EXPECT_EQ(w.Drill().Frame().DrillRounds, 2);
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);  // the second timed out
    });
    EXPECT_TRUE(shot);
    EXPECT_EQ(h.Stats().NextSlot[2], 1);
}

// Follows one run through pause, continue and stop, where the rounds shown, the rounds counted and
// the rows saved could drift apart.
TEST(frmstdrills, PauseContinueAndStop) {
    StackHost h;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        Choose(w, 1, 1, 1, 2, 10);  // Count Down
        w.Launch->click();
        DrillFrame& f = w.Drill().Frame();
        ASSERT_TRUE(f.Running);
        // Pause while a wrong verdict is on show: the error is taken back.
        bool paused = false;
        h.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) {
            if (paused) return;
            // Set before the click, so that a wait caused by pausing does not press the button
            // again and continue the run.
            paused = true;
            w.cmdStop->click();
        });
        // Zero is a sure miss: the lowest target is 13 and the tolerance is 6.
        TypeAnswer(w, QStringLiteral("0"));
        h.Pauses.SetDuringWait({});
        EXPECT_EQ(w.cmdStop->text(), QStringLiteral("&Continue"));
        EXPECT_EQ(f.DrillErrors, 0);
        EXPECT_FALSE(w.BigFrame->isVisible());
        QString warned;
        // Takes the place of the message box, which would otherwise hold up the test.
        w.Warn = [&](const QString& title, const QString&) { warned = title; };
        w.piccards1->Clicked(100, 100);
        TypeAnswer(w, QStringLiteral("5"));
        EXPECT_EQ(warned, QStringLiteral("Warning"));
        w.cmdStop->click();
        EXPECT_EQ(w.cmdStop->text(), QStringLiteral("&Pause"));
        // The round broken off by the pause is dealt again and not counted on top, so the number
        // is still 1.
        EXPECT_EQ(f.DrillRounds, 1);
        EXPECT_TRUE(w.BigFrame->isVisible());
        EXPECT_FALSE(w.cmdExit->isEnabled());
        // The fresh round answered; the next one is still open at Stop and is no round of the run.
        TypeAnswer(w, QStringLiteral("0"));
        EXPECT_EQ(f.DrillRounds, 2);
        w.cmdReset->click();  // "S&top"
        EXPECT_FALSE(f.Running);
        // DrillRounds is 2 because it includes the open round; the results leave that one out.
        EXPECT_EQ(f.Results().Rounds, 1);
        EXPECT_TRUE(w.Results->isVisible());
        // The first click ended the run, this one only frees the way to Exit. It must not save a
        // second row.
        w.cmdReset->click();
        EXPECT_TRUE(w.cmdExit->isEnabled());
        w.cmdExit->click();
        EXPECT_EQ(w.Pages->currentIndex(), 0);
    });
    // One row for the run, however often Stop was clicked.
    EXPECT_EQ(h.Stats().NextSlot[1], 1);
}

TEST(frmstdrills, OptionsAndResultsPictures) {
    StackHost h;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        test::SaveScreenshot(w, "drills/stdrills-options");
        Choose(w, 0, 3, 0, 4, 2);
        h.DuringWait = [&] {
            const auto& round = w.Drill().Round();
            // One card off is within the tolerance, so both rounds are right and the accuracy
            // shows 100.
            if (round && !round->Answered) ClickAnswer(w, 1);
        };
        w.Launch->click();
        test::SaveScreenshot(w, "drills/stdrills-results");
        EXPECT_EQ(w.ResultLeds[1]->intValue(), 100);
        EXPECT_GT(w.ResultLeds[2]->intValue(), 0);
    });
}

// Sets the same six choices as the packing test, so the saved word must be 37139 here too.
TEST(frmstdrills, OptionsAreSavedOnExitAndComeBack) {
    StackHost h;
    FromDrillsScreen(h, [&](frmstdrills& w) {
        w.opth[2]->setChecked(true);
        w.OptC[2]->setChecked(true);
        w.optL[1]->setChecked(true);
        // The by-segment choice belongs to cut practice, so that drill is picked for a moment.
        // Going back to nicknames disables the button but keeps its state, which is why it is
        // saved and comes back.
        w.opth[0]->setChecked(true);
        w.opta[1]->setChecked(true);
        w.opth[2]->setChecked(true);
        w.RandomLocations->setChecked(true);
        w.NoAnimation->setChecked(true);
        w.spnAcc->setValue(0);
        w.spnThick->setValue(25);
        EXPECT_FALSE(w.spnAcc->isEnabled());
        EXPECT_FALSE(w.opta[1]->isEnabled());
    });
    EXPECT_EQ(h.Player.TrackDrillOptions, 37139);
    EXPECT_EQ(h.Player.DrillSettings.Track6, 25);
    EXPECT_GE(h.Saves, 1);
    // A second window on the same host, so what it shows was loaded from the player and not left
    // over in widgets.
    frmstdrills again(h.H);
    EXPECT_TRUE(again.opth[2]->isChecked());
    EXPECT_TRUE(again.OptC[2]->isChecked());
    EXPECT_TRUE(again.optL[1]->isChecked());
    EXPECT_TRUE(again.opta[1]->isChecked());
    // The 0 set above is stored as it is and read back as 6.
    EXPECT_EQ(again.spnAcc->value(), 6);
    // The caption follows the loaded timer mode: in Count Up the speed setting is the alarm time.
    EXPECT_EQ(again.label1->text(), QStringLiteral("Alarm"));
}

// The file holds the runs of several drills. Resetting must clear the rows of this one only, and
// only after a yes.
TEST(frmstdrills, ResetStatsYesAndNo) {
    StackHost h;
    DrillRun other;
    other.Kind = DrillKind::Chips;
    other.Rounds = 4;
    ASSERT_TRUE(AppendDrillRunToFile(h.H.DataFolder, h.H.PlayerNumber, other).Ok);
    DrillRun mine = other;
    mine.Kind = DrillKind::ShuffleTracking;
    ASSERT_TRUE(AppendDrillRunToFile(h.H.DataFolder, h.H.PlayerNumber, mine).Ok);
    frmstdrills w(h.H);
    QString asked;
    bool yes = false;
    // Refers to the flag, so changing it below changes the next reply without a new callback.
    h.H.Confirm = [&](const QString& title, const QString&) {
        asked = title;
        return yes;
    };
    w.ResetStats->click();
    EXPECT_EQ(asked, QStringLiteral("Reset Confirm"));
    EXPECT_EQ(h.Stats().NextSlot[0], 1);
    yes = true;
    w.ResetStats->click();
    EXPECT_EQ(h.Stats().NextSlot[0], 0);
    DrillStatsRecord chips;
    ReadDrillStats(h.H.DataFolder, h.H.PlayerNumber, DrillKind::Chips, chips);
    EXPECT_EQ(chips.NextSlot[0], 1);
    // A statistics file that cannot be opened is named.
    std::filesystem::remove(h.StatsFile());
    // A directory under the file's name makes opening fail without touching access rights. The
    // reply is still yes, so the reset gets as far as the file.
    std::filesystem::create_directory(h.StatsFile());
    w.ResetStats->click();
    ASSERT_EQ(h.Notices.size(), 1u);
    EXPECT_TRUE(h.Notices[0].contains(QStringLiteral("stata.102")));
}

TEST(frmstdrills, BadInput) {
    {
        // Damaged settings read as the defaults.
        StackHost h;
        // 12 decks and thickness 40 are out of range, and both must show as defaults in the
        // widgets too. The default speed of 50 is shown in tenths, as 5.0.
        h.Player.DrillSettings.Track1 = 12;
        h.Player.DrillSettings.Track6 = 40;
        frmstdrills w(h.H);
        EXPECT_EQ(w.VScroll1[1]->value(), 6);
        EXPECT_EQ(w.Txt2->text(), QStringLiteral("6"));
        EXPECT_EQ(w.spnThick->value(), 11);
        EXPECT_EQ(w.Txt1->text(), QStringLiteral("5.0"));
    }
    {
        // A rounds box without a number: the message, and the page stays as it was.
        StackHost h;
        frmstdrills w(h.H);
        QString warned;
        w.Warn = [&](const QString& title, const QString&) { warned = title; };
        // A number followed by a letter is refused as a whole, not read as 12.
        w.TxtSet2->setText(QStringLiteral("12x"));
        w.Launch->click();
        EXPECT_EQ(warned, QStringLiteral("Input Error"));
        EXPECT_EQ(w.Pages->currentIndex(), 0);
        EXPECT_FALSE(w.Drill().Frame().Running);
    }
    {
        // An empty rounds box runs 50 rounds.
        StackHost h;
        FromDrillsScreen(h, [&](frmstdrills& w) {
            Choose(w, 1, 3, 2, 1, 1);
            w.TxtSet2->clear();
            w.Launch->click();
            // The default is also written into the box, so the player sees the number the run
            // uses.
            EXPECT_EQ(w.TxtSet2->text(), QStringLiteral("50"));
            EXPECT_EQ(w.Drill().Setup().Options.Rounds, 50);
            w.cmdReset->click();
        });
    }
    {
        // A short statistics file is read as far as it goes and grows with the run; a missing
        // one is made.
        StackHost h;
        { std::ofstream(h.StatsFile(), std::ios::binary) << "abc"; }
        FromDrillsScreen(h, [&](frmstdrills& w) {
            Choose(w, 1, 3, 2, 1, 1);
            w.Launch->click();
            // The run has a single round, so any answer ends it and saves the row.
            TypeAnswer(w, QStringLiteral("1"));
        });
        EXPECT_EQ(h.Stats().NextSlot[1], 1);
        std::filesystem::remove(h.StatsFile());
        FromDrillsScreen(h, [&](frmstdrills& w) {
            Choose(w, 1, 3, 2, 1, 1);
            w.Launch->click();
            TypeAnswer(w, QStringLiteral("1"));
        });
        // Again 1 and not 2: the file was deleted in between, so this run began a new one.
        EXPECT_EQ(h.Stats().NextSlot[1], 1);
        EXPECT_TRUE(h.Notices.empty());
    }
}

// A run cut short by closing the window leaves no row, but the chosen options are still saved.
TEST(frmstdrills, CloseDuringARunStoresNothing) {
    StackHost h;
    frmstdrills w(h.H);
    w.resize(1280, 900);
    w.show();
    Choose(w, 1, 3, 2, 2, 5);
    w.Launch->click();
    ASSERT_TRUE(w.Drill().Frame().Running);
    w.close();
    // Gives events queued by the close time to run before the state is checked.
    QTest::qWait(20);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(h.Stats().NextSlot[1], 0);
    EXPECT_NE(h.Player.TrackDrillOptions, 0);
}

TEST(StackDrillPicture, WholeStackRowsAreOneCardEach) {
    // The first card edge lies right under the top face, one pixel row per card.
    QImage target(243, 52 + 84, QImage::Format_RGB32);
    target.fill(Qt::gray);
    PaintStackBlit(target, WholeStackBlit(StackLayout::Standing, 52, 203, 0));
    // Row 82 is card 1. Neighbouring edges alternate in shade, so rows 82 and 83 differ while 82
    // and 84 match. Rows stretched or left out would break the pattern, and an unpainted grey area
    // would fail the first check.
    EXPECT_NE(target.pixel(100, 82), target.pixel(100, 83));
    EXPECT_NE(target.pixel(100, 83), target.pixel(100, 84));
    EXPECT_EQ(target.pixel(100, 82), target.pixel(100, 84));
}

}  // namespace
}  // namespace ovanta
