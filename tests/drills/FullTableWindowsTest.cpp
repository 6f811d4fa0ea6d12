#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "DrillTestHost.h"
#include "base/Rounding.h"
#include "drills/DrillScreenGeometry.h"
#include "drills/DrillStats.h"
#include "drills/DrillWidgets.h"
#include "drills/frmcount.h"
#include "drills/frmdrills.h"
#include "drills/frmfull.h"
#include "engine/CardNicknames.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

// Opens frmfull from the drills screen and runs body inside it.
void FromDrillsScreen(Host& h, const std::function<void(frmfull&)>& body) {
    frmdrills screen(h.H);
    bool opened = false;
    screen.DialogShown = [&](QDialog& dialog) {
        auto* full = qobject_cast<frmfull*>(&dialog);
        ASSERT_NE(full, nullptr);
        opened = true;
        full->resize(1200, 760);
        body(*full);
        full->ExitDrill->click();
        full->ExitOptions->click();
    };
    screen.show();
    screen.DrillButtons[3]->click();
    EXPECT_TRUE(opened);
}

// The full-table page's number boxes take typed numbers in their own units: seconds of flash
// time, the alarm's whole seconds outside "Auto", and decks.
TEST(frmfullWindow, TypedBarNumbersSetTheBars) {
    Host h;
    frmfull w(h.H);
    w.show();
    const auto type = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    type(w.FlashText, QStringLiteral("2.5"));
    EXPECT_EQ(w.FlashSpeed->value(), 25);
    w.TimerMode[1]->setChecked(true);
    type(w.TestText, QStringLiteral("45"));
    EXPECT_EQ(w.TestSpeed->value(), 45);
    type(w.DecksText, QStringLiteral("9"));
    EXPECT_EQ(w.Decks->value(), 8);
    EXPECT_EQ(w.DecksText->text(), QStringLiteral("8"));
    EXPECT_EQ(w.ReadOptions().Decks, 8);
}

TEST(frmfullWindow, TypedAnswersFromTheDrillsScreenToTheResults) {
    Host h;
    h.Player.DrillInputMode = 3;
    h.Player.DrillSettings.Full3 = 900;     // out of range: the bar's top
    h.Player.ShowIntermediateResults = -1;  // "&Next Drill" outside a script too
    FromDrillsScreen(h, [&](frmfull& w) {
        EXPECT_TRUE(h.H.Session.FullTableActive);
        EXPECT_EQ(w.TestSpeed->value(), 400);
        EXPECT_TRUE(w.Drills.at(kFullAcesLeft)->isChecked());
        EXPECT_FALSE(w.Drills.at(kFullAceInsureDelta)->isEnabled());  // Hi-Lo does not tag the ace
        w.SideCards[7]->setChecked(true);
        test::SaveScreenshot(w, "drills/frmfull-options");
        w.Drills.at(kFullRunningCount)->setChecked(true);
        w.Decks->setValue(1);
        w.TimerMode[2]->setChecked(true);  // Count Up: a right answer deals the next table
        int wrong = 0;
        w.Launch->click();
        for (int guard = 0; guard < 500 && w.Drill().Frame().Running; ++guard) {
            if (w.Drill().Frame().QuestionOpen) {
                w.AnswerBox->setText(wrong++ == 0 ? QStringLiteral("99")
                                                  : QString::fromStdString(w.Drill().ShownAnswer()));
                QTest::keyClick(w.AnswerBox, Qt::Key_Return);
            } else {
                w.Next->click();  // the used-up shoe: Next ends the run
            }
        }
        ASSERT_FALSE(w.Drill().Frame().Running);
        EXPECT_TRUE(w.Results->isVisible());
        EXPECT_TRUE(w.NextDrill->isVisible());
        // The results stand beside the option page, ready for the next Launch.
        EXPECT_EQ(w.Pages->currentIndex(), 0);
        EXPECT_TRUE(w.Launch->isVisible());
        test::SaveScreenshot(w, "drills/frmfull-results");
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);
        EXPECT_EQ(w.ResultLeds[0]->intValue(), w.Drill().Frame().DrillRounds);
        DrillStatsRecord stats;
        ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::FullTable, stats).Ok);
        EXPECT_EQ(stats.NextSlot[kFullRunningCount], 1);
    });
    const FullDrillOptions stored = LoadFullOptions(h.Player);
    EXPECT_EQ(stored.Drill, kFullRunningCount);
    EXPECT_EQ(stored.TimerMode, 2);
    EXPECT_EQ(stored.TestSpeed, 400);
    EXPECT_FALSE(stored.SideCards[7]);
    // Only the counting drills' load clears the flag.
    EXPECT_TRUE(h.H.Session.FullTableActive);
    frmcount count(h.H);
    EXPECT_FALSE(h.H.Session.FullTableActive);
}

// The counting and full-table drills show the player's card nicknames when the cards are branded:
// the same run's cards at its first question differ from the plain ones, and two plain runs agree.
TEST(frmfullWindow, BothTableDrillsShowTheNicknames) {
    const auto countCards = [](bool branded) {
        Host h;
        h.Player.DrillInputMode = 3;
        FillDefaultNicknamesOnce(h.Player);
        h.Player.BrandCardsWithNames = branded ? -1 : 0;
        frmcount w(h.H);
        w.resize(1200, 760);
        w.show();
        w.Drills[3]->setChecked(true);
        w.DealSpeed->setValue(200);
        QImage shown;
        h.DuringWait = [&] {
            if (!w.Drill().Frame().QuestionOpen || !shown.isNull()) return;
            shown = w.Cards->grab().toImage();
            w.Drill().Frame().Close();
        };
        w.Launch->click();
        return shown;
    };
    const auto fullCards = [](bool branded) {
        Host h;
        h.Player.DrillInputMode = 3;
        FillDefaultNicknamesOnce(h.Player);
        h.Player.BrandCardsWithNames = branded ? -1 : 0;
        frmfull w(h.H);
        w.resize(1200, 760);
        w.show();
        w.Drills.at(kFullRunningCount)->setChecked(true);
        w.TimerMode[2]->setChecked(true);  // Count Up: the first table waits for its answer
        w.Launch->click();
        EXPECT_TRUE(w.Drill().Frame().QuestionOpen);
        return w.PicBack->grab().toImage();
    };
    for (const auto& cards :
         {std::function<QImage(bool)>(countCards), std::function<QImage(bool)>(fullCards)}) {
        const QImage plain = cards(false);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(cards(false), plain);
        EXPECT_NE(cards(true), plain);
    }
}

// A run launched and stopped before any answer has nothing to rate: it is neither rated nor kept.
TEST(frmfullWindow, ARunStoppedBeforeAnyAnswerIsNotKept) {
    Host h;
    FromDrillsScreen(h, [&](frmfull& w) {
        w.Drills.at(kFullRunningCount)->setChecked(true);
        w.TimerMode[2]->setChecked(true);  // Count Up: the first table waits for its answer
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Running);
        w.Start->click();  // "&Stop"
        ASSERT_FALSE(w.Drill().Frame().Running);
        EXPECT_TRUE(w.Results->isVisible());
        EXPECT_EQ(w.Drill().Frame().Results().Rounds, 0);
        EXPECT_FALSE(w.Drill().Frame().Results().Appended);
        EXPECT_EQ(w.ResultsText->text().toStdString(), "");
        DrillStatsRecord stats;
        ReadDrillStats(h.Data.Path(), 2, DrillKind::FullTable, stats);
        EXPECT_EQ(stats.NextSlot[kFullRunningCount], 0);
    });
}

// One picture per "Hands" option and "Two Tables", and the mouse pad answering each question.
TEST(frmfullWindow, MousePadAnswersEveryTableKind) {
    struct Case {
        int Hands;
        int Drill;
        const char* Shot;
    };
    const Case cases[] = {
        {0, kFullRunningCount, "drills/frmfull-full-hands"},
        {1, kFullAcesDealt, "drills/frmfull-starting-hands"},
        {2, kFullTenSideCount, "drills/frmfull-scattered"},
        {0, kFullTwoTables, "drills/frmfull-two-tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shot);
        Host h;
        h.Player.DrillInputMode = 0;
        FromDrillsScreen(h, [&](frmfull& w) {
            w.Hands[static_cast<std::size_t>(c.Hands)]->setChecked(true);
            w.Drills.at(c.Drill)->setChecked(true);
            w.Decks->setValue(2);
            w.Scatter->setValue(20);
            int questions = 0;
            h.DuringWait = [&] {
                FullTableDrill& d = w.Drill();
                if (!d.Frame().QuestionOpen || d.Frame().AnswerGiven) return;
                ++questions;
                // The second table of "Two Tables" is the one worth seeing.
                if (questions == (c.Drill == kFullTwoTables ? 2 : 1)) {
                    EXPECT_TRUE(w.PadPanel->isVisible());
                    EXPECT_FALSE(d.OnShow.empty());
                    test::SaveScreenshot(w, c.Shot);
                    if (c.Hands == 0 && c.Drill == kFullRunningCount)
                        test::SaveScreenshot(w, "drills/frmfull-pad");
                }
                const PlacedAnswer& a = d.Answer();
                QTest::mouseClick(w.Pad, Qt::LeftButton, {}, QPoint(a.X[0] + 20, a.Y[0] + 17));
            };
            w.Launch->click();
            EXPECT_FALSE(w.Drill().Frame().Running);
            EXPECT_GT(questions, 2);
            EXPECT_EQ(w.Drill().Frame().DrillErrors, 0);
            EXPECT_TRUE(w.Drill().Frame().Results().Appended);
        });
    }
}

TEST(frmfullWindow, DealUntilStopsWithTheCountsBelowThePicture) {
    Host h;
    h.Player.DrillInputMode = 3;
    FromDrillsScreen(h, [&](frmfull& w) {
        w.Drills.at(kFullRunningCount)->setChecked(true);
        w.Decks->setValue(1);
        w.DealUntil[2]->setChecked(true);
        h.DuringWait = [&] {
            FullTableDrill& d = w.Drill();
            if (d.Frame().QuestionOpen && !d.Frame().AnswerGiven) {
                w.AnswerBox->setText(QString::fromStdString(d.ShownAnswer()));
                QTest::keyClick(w.AnswerBox, Qt::Key_Return);
            }
        };
        w.Launch->click();
        ASSERT_TRUE(w.Drill().Frame().Paused);
        EXPECT_EQ(w.Drill().CardsLeft(), 2);
        EXPECT_TRUE(w.PeekPanel->isVisible());
        EXPECT_EQ(w.PeekLines[0]->text(), "Remaining Cards: 2");
        EXPECT_GE(w.PeekPanel->y(), w.PicBack->geometry().bottom());
        w.Peek->click();  // Continue deals the rest and ends the run
        EXPECT_FALSE(w.Drill().Frame().Running);
        EXPECT_EQ(w.Drill().CardsLeft(), 0);
    });
}

TEST(frmfullWindow, PrintHandsThePreviewItsOwnRowsAsShown) {
    Host h;
    std::vector<ReportRequest> requests;
    h.H.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    frmfull w(h.H);
    w.Drills.at(kFullRunningCount)->setChecked(true);
    w.Decks->setValue(4);
    w.TimerMode[2]->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportFullTableDrills);
    const auto s = std::get<FullTableDrillSnapshot>(requests[0].Snapshot());
    ASSERT_EQ(s.Drill.size(), 8u);  // no buttons 0 and 4 to 6
    EXPECT_EQ(s.Drill[2].Caption, "Running Count");
    EXPECT_TRUE(s.Drill[2].Value);
    EXPECT_EQ(s.FlashSpeed.Label, " Flash Speed");
    EXPECT_EQ(s.SecondSlider.Label, "Alarm Time");
    EXPECT_EQ(s.Decks.Text, "4");
    EXPECT_EQ(s.Timer, ReportTimerMode::CountUp);
}

// A short window: the clock takes half the height above the button block and the tape the rest,
// the four run buttons stand in two columns of one width, and the help button keeps the panel's
// bottom right corner. A control panel pulled shut leaves the drill area as it was.
TEST(frmfullWindow, ControlPanelRuleAndAShutPanelKeepsTheDrillArea) {
    Host h;
    h.Player.DrillInputMode = 3;
    frmfull w(h.H);
    w.resize(900, 460);
    w.show();
    w.Drills.at(kFullRunningCount)->setChecked(true);
    w.Decks->setValue(1);
    w.TimerMode[2]->setChecked(true);  // Count Up: the question waits
    w.Launch->click();
    ASSERT_TRUE(w.Drill().Frame().QuestionOpen);

    const QWidget& panel = *w.Tape->parentWidget();
    const auto* help = panel.findChild<QPushButton*>(QStringLiteral("cmdhelp(0)"));
    ASSERT_NE(help, nullptr);
    DrillControlsInputs in;
    in.PanelWidth = panel.width();
    in.PanelHeight = panel.height();
    in.HelpWidth = help->width();
    in.HelpHeight = help->height();
    in.BlockHeight = help->y() - w.Rounds->y();
    in.DrillAreaWidth = w.DrillArea->width();
    const DrillControlsLayout rule = LayOutDrillControls(in);
    ASSERT_TRUE(rule.Complete);
    const QRect clock = w.Clock->geometry();
    EXPECT_EQ(clock, QRect(rule.Clock.Left, rule.Clock.Top, rule.Clock.Width, rule.Clock.Height));
    // Short enough that the clock is held to half the room above the block, not 0.95 of its width.
    EXPECT_LT(clock.height(), static_cast<int>(RoundHalfEven(0.95 * clock.width())));
    const QRect tape = w.Tape->geometry();
    EXPECT_EQ(tape.top(), clock.bottom() + 3);
    EXPECT_EQ(tape.bottom(), w.Rounds->y() - 3);
    EXPECT_EQ(help->geometry().bottom(), panel.height() - 4);
    EXPECT_LE(help->geometry().right(), panel.width() - 3);
    const QRect peek = w.Peek->geometry();
    const QRect exit = w.ExitDrill->geometry();
    const QRect start = w.Start->geometry();
    const QRect next = w.Next->geometry();
    EXPECT_EQ(start.left(), peek.left());
    EXPECT_EQ(next.left(), exit.left());
    EXPECT_GT(exit.left(), peek.right());
    EXPECT_EQ(exit.top(), peek.top());
    EXPECT_EQ(next.top(), start.top());
    EXPECT_GT(start.top(), peek.bottom());
    for (const QRect& b : {peek, exit, start, next}) {
        EXPECT_EQ(b.width(), peek.width());
        EXPECT_GT(b.top(), w.Rounds->y());
        EXPECT_LT(b.bottom(), help->y());
    }
    test::SaveScreenshot(w, "drills/frmfull-short");

    const QRect picture = w.PicBack->geometry();
    const QRect pad = w.PadPanel->geometry();
    const QRect box = w.AnswerBox->geometry();
    const QList<int> sizes = w.Splitter->sizes();
    w.Splitter->setSizes({0, sizes[0] + sizes[1]});
    QApplication::processEvents();
    w.DoResizeF();
    ASSERT_EQ(panel.width(), 0);
    EXPECT_EQ(w.PicBack->geometry(), picture);
    EXPECT_EQ(w.PadPanel->geometry(), pad);
    EXPECT_EQ(w.AnswerBox->geometry(), box);
    // Opened again, the drill area follows its width as before.
    w.Splitter->setSizes(sizes);
    QApplication::processEvents();
    w.DoResizeF();
    EXPECT_EQ(w.PicBack->geometry(), picture);
    w.Drill().Frame().Close();
}

}  // namespace
}  // namespace ovanta
