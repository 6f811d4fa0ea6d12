#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <map>

#include "DrillRunSupport.h"
#include "DrillTestHost.h"
#include "base/ImmediateWaits.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillStats.h"
#include "drills/DrillWidgets.h"
#include "drills/DrillsTools.h"
#include "drills/frmGenOpt.h"
#include "drills/frmcount.h"
#include "drills/frmdrills.h"
#include "drills/frmfull.h"
#include "engine/NewPlayerDefaults.h"
#include "game/Game.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

TEST(frmGenOptWindow, ShowsClampedValuesAndStoresOnAnyClose) {
    Host h;
    h.Player.DrillKeyCount = 0;
    h.Player.DrillInputMode = 9;
    h.Player.DrillCountdown = 77;
    h.Player.RatingBalance = -4;
    frmGenOpt window(h.H);
    window.show();
    EXPECT_EQ(window.KeyCount->value(), 5);
    EXPECT_TRUE(window.InputModes[3]->isChecked());
    EXPECT_EQ(window.Countdown->value(), 5);
    EXPECT_EQ(window.Balance->value(), 0);
    EXPECT_EQ(window.Keys[0]->currentText(), "H");
    EXPECT_EQ(window.Keys[0]->count(), 37);
    test::SaveScreenshot(window, "drills/frmGenOpt");
    window.Keys[5]->setEditText("Space");
    window.Keys[6]->setEditText("q");
    window.InputModes[2]->setChecked(true);
    window.close();  // the close box stores as Exit does
    EXPECT_EQ(h.Player.DrillKeyCount, 5);
    EXPECT_EQ(h.Player.DrillInputMode, 2);
    EXPECT_EQ(h.Player.DrillKeys.At(5), ' ');
    EXPECT_EQ(h.Player.DrillKeys.At(6), 'q');
    EXPECT_EQ(h.Player.DrillCountdown, 5);
    EXPECT_EQ(h.Saves, 1);
}

TEST(frmdrillsWindow, ChartsOpensTheDrillChartsWhenTheProgramHasThem) {
    Host h;
    {
        frmdrills window(h.H);
        EXPECT_FALSE(window.Charts->isEnabled());
    }
    std::vector<ChartsRequest> requests;
    h.H.Scripts.Charts = [&requests](QWidget*, const ChartsRequest& r) { requests.push_back(r); };
    frmdrills window(h.H);
    ASSERT_TRUE(window.Charts->isEnabled());
    window.Charts->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].From, ChartsRequest::Origin::Drills);
}

TEST(frmdrillsWindow, DrillsOnlyHidesTheProgramExitAndRenamesExit) {
    for (bool drillsOnly : {false, true}) {
        Host h;
        h.H.DrillsOnly = drillsOnly;
        frmdrills window(h.H);
        window.show();
        EXPECT_EQ(window.ExitProgram->isVisible(), !drillsOnly);
        EXPECT_EQ(window.Exit->text(), drillsOnly ? "E&xit" : "Exit back to &Game");
        EXPECT_TRUE(window.DrillButtons[2]->isEnabled());
        EXPECT_TRUE(window.DrillButtons[3]->isEnabled());
        if (!drillsOnly) test::SaveScreenshot(window, "drills/frmdrills");
    }
}

// Alt with a letter presses one button: no two buttons of the screen share a letter, and each has one.
TEST(frmdrillsWindow, EveryButtonHasAnAltLetterOfItsOwn) {
    for (bool drillsOnly : {false, true}) {
        SCOPED_TRACE(drillsOnly);
        Host h;
        h.H.DrillsOnly = drillsOnly;
        frmdrills window(h.H);
        std::map<QString, QString> owners;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            if (letter.isEmpty()) {
                ADD_FAILURE() << "no letter: " << button->text().toStdString();
                continue;
            }
            const auto [owner, added] = owners.emplace(letter.toString(), button->text());
            EXPECT_TRUE(added) << "one letter: " << button->text().toStdString() << " and "
                               << owner->second.toStdString();
        }
        EXPECT_EQ(owners.size(), 11u);
    }
}

// Drills alone (no table behind them): each drill opens centred where the drills screen stood, its
// frame with room for a title bar whole on the screen, and the drills screen comes back to the same
// place after every drill.
TEST(frmdrillsWindow, DrillsOpenWholeOnTheScreenWhereTheScreenStood) {
    Host h;
    h.H.DrillsOnly = true;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<QRect> screenPlaces;
    std::vector<std::pair<QRect, QPoint>> drills;  // the drill's frame and the screen's centre
    RunDrillsScreen(h.H, nullptr, [&](frmdrills& screen) {
        screen.DialogShown = [&](QDialog& dialog) {
            // Without a window manager here, the frame a window manager adds (title bar and borders)
            // is taken to hang right of and below the place given.
            drills.push_back({QRect(dialog.pos(), dialog.size() + QSize(8, 32)), QPoint()});
            dialog.reject();
        };
        for (const int drill : {4, 0, 4, 1}) {
            screenPlaces.push_back(screen.frameGeometry());
            drills.push_back({QRect(), screen.frameGeometry().center()});
            screen.DrillButtons[static_cast<std::size_t>(drill)]->click();
        }
        screenPlaces.push_back(screen.frameGeometry());
        screen.Exit->click();
    });
    ASSERT_EQ(screenPlaces.size(), 5u);
    for (const QRect& place : screenPlaces)
        EXPECT_EQ(place.topLeft(), screenPlaces[0].topLeft());
    ASSERT_EQ(drills.size(), 8u);
    for (std::size_t k = 0; k < drills.size(); k += 2) {
        const QPoint centre = drills[k].second;
        const QRect frame = drills[k + 1].first;
        SCOPED_TRACE(k / 2);
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // A drill whose controls settle as it shows may grow a little to the right.
        EXPECT_LE(std::abs(frame.center().x() - centre.x()), 12);
        EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1);
    }
}

// The faces as the hit test reads them: grey corners, a black outline, the bevel and the field.
TEST(AnswerPadViewFaces, CornersGreyOutlineBevelAndField) {
    AnswerPadView pad;
    pad.DrawPad(1, 3, {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1")});
    pad.SetFace(0, 1, AnswerPadView::WrongPressed);
    const QImage picture = pad.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(3 * kPadCellWidth, kPadCellHeight));
    const struct {
        int X, Y;
        QRgb Colour;
    } cases[] = {
        {0, 0, qRgb(192, 192, 192)},   {41, 33, qRgb(192, 192, 192)}, {42, 0, qRgb(192, 192, 192)},
        {1, 0, qRgb(0, 0, 0)},         {41, 1, qRgb(0, 0, 0)},        {1, 1, qRgb(255, 255, 255)},
        {40, 32, qRgb(128, 128, 128)}, {3, 3, qRgb(0, 0, 255)},       {38, 30, qRgb(0, 0, 255)},
        {39, 31, qRgb(128, 128, 128)}, {43, 1, qRgb(128, 128, 128)},  {45, 3, qRgb(255, 0, 0)},  // sunken
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture.pixel(c.X, c.Y), c.Colour) << c.X << "," << c.Y;
}

// Opens the counting drills with the options given and shows the window at a size.
struct CountWindow {
    explicit CountWindow(Host& h, QSize size = {1100, 700}) : Window(h.H) {
        Window.resize(size);
        Window.show();
    }
    void Choose(int drill, int decks = 1) {
        Window.Drills[static_cast<std::size_t>(drill)]->setChecked(true);
        Window.Decks->setValue(decks);
        Window.DealSpeed->setValue(200);
    }
    frmcount Window;
};

TEST(frmcountWindow, PrintHandsThePreviewTheOptionsAndDisplaysAsShown) {
    Host h;
    std::vector<ReportRequest> requests;
    h.H.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    CountWindow c(h);
    c.Choose(3, 6);
    c.Window.TimerMode[1]->setChecked(true);
    c.Window.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportCountingDrills);
    const auto s = std::get<CountingDrillSnapshot>(requests[0].Snapshot());
    ASSERT_EQ(s.Drill.size(), 12u);
    EXPECT_TRUE(s.Drill[3].Value);
    EXPECT_EQ(s.Drill[3].Caption, "Running Count");
    EXPECT_EQ(s.Decks.Text, "6");
    EXPECT_EQ(s.SecondSlider.Label, "Alarm Time");
    EXPECT_EQ(s.Timer, ReportTimerMode::CountDown);
    EXPECT_EQ(s.Displays.Rounds, 0);
}

// "&Reset Stats" asks first in the counting and full-table drills too: No keeps the record,
// Yes clears only the window's own kind.
TEST(DrillWindowsReset, CountingAndFullTableAskBeforeClearing) {
    struct Case {
        DrillKind Kind;
        const char* Question;
    };
    for (const Case& c :
         {Case{DrillKind::Counting, "Counting Drills"}, Case{DrillKind::FullTable, "Full Table Drills"}}) {
        SCOPED_TRACE(c.Question);
        Host h;
        DrillRun run;
        run.Rounds = 4;
        for (DrillKind kind : {c.Kind, DrillKind::Chips}) {
            run.Kind = kind;
            ASSERT_TRUE(AppendDrillRunToFile(h.H.DataFolder, h.H.PlayerNumber, run).Ok);
        }
        const auto slot = [&](DrillKind kind) {
            DrillStatsRecord record;
            ReadDrillStats(h.H.DataFolder, h.H.PlayerNumber, kind, record);
            return record.NextSlot[0];
        };
        // The program's own question box: pictured, then answered.
        MessageBox boxes;
        bool yes = false;
        QStringList asked;
        h.H.Confirm = [&](const QString& title, const QString& text) {
            asked << title + ": " + text;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                if (c.Kind == DrillKind::Counting) test::SaveScreenshot(*box, "drills/reset-confirm");
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == (yes ? QStringLiteral("&Yes") : QStringLiteral("&No"))) b->click();
            });
            return boxes.Confirm(title, text);
        };
        std::unique_ptr<QDialog> window;
        QPushButton* reset = nullptr;
        if (c.Kind == DrillKind::Counting) {
            auto* w = new frmcount(h.H);
            reset = w->ResetStats;
            window.reset(w);
        } else {
            auto* w = new frmfull(h.H);
            reset = w->ResetStats;
            window.reset(w);
        }
        reset->click();
        EXPECT_EQ(slot(c.Kind), 1) << "No keeps the runs";
        yes = true;
        reset->click();
        EXPECT_EQ(slot(c.Kind), 0);
        EXPECT_EQ(slot(DrillKind::Chips), 1);
        const QString question =
            QStringLiteral("Reset Confirm: Are you sure you want to reset all statistics for the %1?")
                .arg(c.Question);
        EXPECT_EQ(asked, QStringList({question, question}));
    }
}

// Minimising a drill moves the helper aside and says where the window went, once per player.
TEST(DrillWindowsMinimise, TheNoteComesOncePerPlayer) {
    Host h;
    int helperHidden = 0;
    h.H.HideHelper = [&helperHidden] { ++helperHidden; };
    int saves = 0;
    h.H.SavePlayer = [&saves] {
        ++saves;
        return QString();
    };
    CountWindow c(h);
    for (int time = 0; time < 2; ++time) {
        c.Window.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        c.Window.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
    }
    EXPECT_EQ(helperHidden, 2);
    ASSERT_EQ(h.Notices.size(), 1u);
    EXPECT_TRUE(h.Notices[0].startsWith(QStringLiteral("Note: When you minimize a drill")));
    EXPECT_EQ(h.Player.MinimizeNoteShown, -1);
    EXPECT_EQ(saves, 1);
}

// Types into a bar's number box as a user does, with or without Enter.
void TypeInto(QLineEdit* box, const QString& text, bool enter) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    if (enter) QTest::keyClick(box, Qt::Key_Return);
}

// The number boxes under the bars take typed numbers: "1" under "Decks" and under "Deal Speed"
// give a run of one deck at a card a second, also when Launch follows the typing at once.
TEST(frmcountWindow, TypedBarNumbersSetTheBars) {
    Host h;
    CountWindow c(h);
    frmcount& w = c.Window;
    w.Drills[0]->setChecked(true);
    ASSERT_EQ(w.Decks->value(), 4);
    TypeInto(w.DecksText, QStringLiteral("1"), true);
    EXPECT_EQ(w.Decks->value(), 1);
    EXPECT_EQ(w.Drill().Frame().Appends, 0) << "Enter in the box sets the bar, it launches nothing";
    // Quick Count has no test time: its box is shut like its bar.
    EXPECT_FALSE(w.TestText->isEnabled());
    w.Drills[3]->setChecked(true);
    TypeInto(w.TestText, QStringLiteral("fast"), true);
    EXPECT_EQ(w.TestSpeed->value(), 10);
    EXPECT_EQ(w.TestText->text(), QStringLiteral("1.0"));
    w.Drills[0]->setChecked(true);
    TypeInto(w.DealText, QStringLiteral("1"), false);
    w.Launch->click();
    const DrillFrame& f = w.Drill().Frame();
    EXPECT_EQ(w.DealSpeed->value(), 184);
    EXPECT_EQ(w.DealText->text(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(f.Settings().StepSeconds, 1.0);
    EXPECT_EQ(f.Settings().Decks, 1);
    EXPECT_EQ(w.Drill().ShoeDecks(), 1);
    EXPECT_EQ(w.Drill().CardsLeft(), 0);
    EXPECT_EQ(f.Appends, 1);  // Quick Count asks nothing, and its whole shoe is kept, rated 0
}

TEST(frmcountWindow, TypedAnswersRunToTheResultsAndTheRunIsKept) {
    Host h;
    h.Player.DrillInputMode = 3;
    h.Player.ShowIntermediateResults = -1;  // "&Next Drill" outside a script too
    int helperHidden = 0;
    h.H.HideHelper = [&helperHidden] { ++helperHidden; };
    CountWindow c(h);
    test::SaveScreenshot(c.Window, "drills/frmcount-options");
    c.Choose(3);
    c.Window.Resolution[1]->setChecked(true);
    frmcount& w = c.Window;
    int wrong = 0;
    int dealsWithTray = 0;
    int dealsWithoutTray = 0;
    h.DuringWait = [&] {
        DrillFrame& f = w.Drill().Frame();
        if (!f.QuestionOpen && f.QuestionsPut > 0) {
            // A typed answer leaves the tray on show, and it follows the deal.
            ++(w.Tray->isVisible() ? dealsWithTray : dealsWithoutTray);
            EXPECT_TRUE(w.Tray->Shown() == w.Tray->Picture().backpic);
        }
        if (!f.QuestionOpen || f.AnswerGiven) return;
        // One wrong answer first, then right ones through the box and Enter.
        w.AnswerBox->setText(wrong++ == 0 ? QStringLiteral("x")
                                          : QString::fromStdString(w.Drill().ShownAnswer()));
        QTest::keyClick(w.AnswerBox, Qt::Key_Return);
    };
    w.Launch->click();
    for (int guard = 0; guard < 1000 && w.Drill().Frame().Running; ++guard) {
        if (w.Drill().Frame().QuestionOpen) {
            w.AnswerBox->setText(QString::fromStdString(w.Drill().ShownAnswer()));
            QTest::keyClick(w.AnswerBox, Qt::Key_Return);
        } else {
            w.Drill().Frame().AutoDrillLoop();
        }
    }
    ASSERT_FALSE(w.Drill().Frame().Running);
    EXPECT_GT(dealsWithTray, 3);
    EXPECT_EQ(dealsWithoutTray, 0);
    EXPECT_FALSE(w.Tray->isVisible());
    EXPECT_EQ(helperHidden, 1);  // once, as the run started
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(w.Tape->StartMark()).hasMatch())
        << w.Tape->StartMark().toStdString();
    EXPECT_TRUE(w.Results->isVisible());
    EXPECT_TRUE(w.NextDrill->isVisible());
    EXPECT_EQ(w.ResultLeds[0]->intValue(), w.Drill().Frame().DrillRounds);
    EXPECT_EQ(w.Drill().Frame().DrillErrors, 1);
    // The page counted up to the run's figures: 30 short pauses, then the needles at the figures.
    const auto& calls = h.Pauses.Calls();
    ASSERT_GE(calls.size(), 30u);
    for (auto call = calls.end() - 30; call != calls.end(); ++call)
        EXPECT_DOUBLE_EQ(call->Seconds, 0.04);
    auto* page = dynamic_cast<DrillResultsPage*>(w.Results);
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->AccuracyGauge->Value(), w.ResultLeds[1]->intValue());
    EXPECT_DOUBLE_EQ(page->SpeedGauge->Value(), w.Drill().Frame().Results().Speed.value_or(0.0));
    test::SaveScreenshot(w, "drills/frmcount-results");
    DrillStatsRecord stats;
    ASSERT_TRUE(ReadDrillStats(h.Data.Path(), 2, DrillKind::Counting, stats).Ok);
    EXPECT_EQ(stats.NextSlot[3], 1);
    EXPECT_EQ(stats.AccuracyPercent[3][0], w.ResultLeds[1]->intValue());
    w.ExitDrill->click();
    w.ExitOptions->click();
    const CountDrillOptions stored = LoadCountOptions(h.Player);
    EXPECT_EQ(stored.Drill, 3);
    EXPECT_EQ(stored.Resolution, 1);
    EXPECT_EQ(stored.Decks, 1);
}

TEST(frmcountWindow, PadAnswersByMouseAndTheKeypadDuringARun) {
    for (int mode : {0, 1}) {
        Host h;
        h.Player.DrillInputMode = static_cast<std::int16_t>(mode);
        CountWindow c(h);
        frmcount& w = c.Window;
        c.Choose(4);
        bool shot = false;
        h.DuringWait = [&] {
            DrillFrame& f = w.Drill().Frame();
            // A pad or key answer puts the tray away until the next question.
            if (!f.QuestionOpen && f.QuestionsPut > 0) {
                EXPECT_FALSE(w.Tray->isVisible());
            }
            if (!f.QuestionOpen || f.AnswerGiven) return;
            if (!shot) {
                shot = true;
                // One deck in photo style A: the question shows the photo, not a blank box, even right
                // after the first card.
                EXPECT_EQ(w.Drill().CardsLeft(), 51);
                ASSERT_TRUE(w.Tray->destpic()->isVisible());
                const QImage shown = w.Tray->Shown();
                ASSERT_FALSE(shown.isNull());
                const QRect dest = w.Tray->destpic()->geometry();
                EXPECT_EQ(dest.size(), QSize(260, 351));
                const QImage screen = w.DrillArea->grab().toImage();
                int grey = 0;
                for (const QPoint at : {QPoint(dest.width() / 2, dest.height() / 2), QPoint(20, 20),
                                        QPoint(dest.width() / 2, dest.height() - 30)}) {
                    EXPECT_EQ(screen.pixel(dest.topLeft() + at), shown.pixel(at)) << at.x() << "," << at.y();
                    grey += screen.pixel(dest.topLeft() + at) == qRgb(192, 192, 192) ? 1 : 0;
                }
                EXPECT_LT(grey, 3);
                test::SaveScreenshot(w, mode == 0 ? "drills/frmcount-pad" : "drills/frmcount-numpad");
            }
            const PlacedAnswer& a = w.Drill().Answer();
            if (mode == 0) {
                QTest::mouseClick(w.Pad, Qt::LeftButton, {}, QPoint(a.X[0] + 20, a.Y[0] + 17));
            } else {
                const int cell = (a.Y[0] / 34) * 3 + a.X[0] / 42;
                static const char kKeys[] = "789456123";
                QTest::keyClick(&w, kKeys[cell]);
            }
        };
        w.Launch->click();
        ASSERT_TRUE(shot);
        EXPECT_GT(w.Drill().Frame().DrillRounds, 3);
        EXPECT_EQ(w.Drill().Frame().DrillErrors, 0);
        EXPECT_FALSE(w.Drill().Frame().Running);
        EXPECT_TRUE(w.Drill().Frame().Results().Appended);
    }
}

// Green cells of the pad: a right answer pressed or shown.
int GreenCells(AnswerPadView& pad) {
    const QImage image = pad.grab().toImage();
    int green = 0;
    for (int y = 17; y < image.height(); y += 34)
        for (int x = 21; x < image.width(); x += 42)
            green += image.pixelColor(x, y) == QColor(0, 255, 0) ? 1 : 0;
    return green;
}

// Running Count as a user runs it with the pad, by mouse and by keypad: the answer is not shown
// before the user answers or the time runs out; a miss shows it and keeps the question open until
// it is given; the accuracy follows the answers.
TEST(frmcountWindow, RunningCountShowsTheAnswerOnlyAfterAMiss) {
    for (int mode : {0, 1}) {  // Mouse, NumPad
        SCOPED_TRACE(mode);
        Host h;
        h.Player.DrillInputMode = static_cast<std::int16_t>(mode);
        CountWindow c(h);
        frmcount& w = c.Window;
        c.Choose(3);
        w.Resolution[1]->setChecked(true);  // a question every 8 cards or so
        int questions = 0;
        int shownBeforeAnswer = 0;
        // The cell at (x, y) of the pad, clicked or pressed as its keypad digit.
        const auto click = [&](int x, int y) {
            if (mode == 0)
                QTest::mouseClick(w.Pad, Qt::LeftButton, {}, QPoint(x + 20, y + 17));
            else
                QTest::keyClick(&w, "789456123"[(y / 34) * 3 + x / 42]);
        };
        // While the program waits for an answer: the second is missed, the third left to time out.
        h.DuringWait = [&] {
            DrillFrame& f = w.Drill().Frame();
            if (!f.QuestionOpen || f.AnswerGiven) return;
            ++questions;
            shownBeforeAnswer += GreenCells(*w.Pad);
            const PlacedAnswer& a = w.Drill().Answer();
            if (questions == 2) {
                click(a.X[0], a.Y[0] >= 34 ? a.Y[0] - 34 : a.Y[0] + 34);  // one row off
            } else if (questions != 3) {
                click(a.X[0], a.Y[0]);
            }
        };
        w.Launch->click();
        const DrillFrame& f = w.Drill().Frame();
        // After a miss or a time-out the run waits, the answer shown, until the right cell is pressed.
        std::vector<int> accuracyShown;
        for (int guard = 0; guard < 20 && f.Running; ++guard) {
            ASSERT_TRUE(f.QuestionOpen && f.AnswerGiven);
            EXPECT_EQ(GreenCells(*w.Pad), 1);
            accuracyShown.push_back(w.AccuracyPanel->text().chopped(1).toInt());
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::keyClick(&w, Qt::Key_Space);
            EXPECT_TRUE(f.QuestionOpen) << "only the answer moves on";
            click(w.Drill().Answer().X[0], w.Drill().Answer().Y[0]);
        }
        EXPECT_FALSE(f.Running);
        EXPECT_GT(questions, 4);
        EXPECT_EQ(shownBeforeAnswer, 0);
        EXPECT_EQ(f.DrillErrors, 2);
        EXPECT_EQ(f.DrillRounds, questions);
        // Right after the miss 1 of 2 rounds was right; after the time-out 1 of 3.
        EXPECT_EQ(accuracyShown, (std::vector<int>{50, 33}));
        EXPECT_EQ(w.ResultLeds[1]->intValue(),
                  static_cast<int>(std::lround((1.0 - 2.0 / f.DrillRounds) * 100.0)));
    }
}

// Outside Automatic "&Next" takes the focus at the start and after each right answer, so Enter
// and Space deal on; while a question is open they do nothing.
TEST(frmcountWindow, EnterAndSpaceDealOnWhereNextHasTheFocus) {
    Host h;
    h.Player.DrillInputMode = 0;  // Mouse
    CountWindow c(h);
    frmcount& w = c.Window;
    c.Choose(3);
    w.Resolution[0]->setChecked(true);  // a question after every card
    w.TimerMode[2]->setChecked(true);   // Count Up
    w.Launch->click();
    const DrillFrame& f = w.Drill().Frame();
    ASSERT_TRUE(f.Running);
    ASSERT_EQ(w.Drill().CardsLeft(), 51);  // the first card comes at once
    ASSERT_EQ(w.focusWidget(), w.Next);
    const auto key = [&](Qt::Key k) { QTest::keyClick(w.focusWidget(), k); };
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
        // Each step either deals the card or puts its question.
        if (f.QuestionsPut > 0) {
            const int left = w.Drill().CardsLeft();
            key(k);
            ASSERT_EQ(w.Drill().CardsLeft(), left - 1) << "the key dealt on";
        }
        key(k);
        ASSERT_TRUE(f.QuestionOpen) << "the key put the question";
        key(Qt::Key_Return);
        key(Qt::Key_Space);
        EXPECT_TRUE(f.QuestionOpen) << "an open question waits for its answer";
        const PlacedAnswer& a = w.Drill().Answer();
        QTest::mouseClick(w.Pad, Qt::LeftButton, {}, QPoint(a.X[0] + 20, a.Y[0] + 17));
        ASSERT_FALSE(f.QuestionOpen);
        ASSERT_EQ(w.focusWidget(), w.Next);
    }
    EXPECT_EQ(f.DrillRounds, 3);
    EXPECT_EQ(w.AccuracyPanel->text(), QStringLiteral("100%"));
    w.Start->click();
}

// Quick Count outside Automatic: Continue after a Peek gives "&Next" the focus again.
TEST(frmcountWindow, ContinueGivesNextTheFocus) {
    Host h;
    CountWindow c(h);
    frmcount& w = c.Window;
    c.Choose(0);
    w.TimerMode[2]->setChecked(true);  // Count Up
    w.Launch->click();
    const DrillFrame& f = w.Drill().Frame();
    ASSERT_TRUE(f.Running);
    ASSERT_EQ(w.focusWidget(), w.Next);
    w.Peek->setFocus();
    w.Peek->click();
    ASSERT_TRUE(f.Paused);
    w.Peek->click();
    ASSERT_FALSE(f.Paused);
    EXPECT_EQ(w.focusWidget(), w.Next);
    const int left = w.Drill().CardsLeft();
    QTest::keyClick(w.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w.Drill().CardsLeft(), left - 1);
    w.Start->click();
}

// Quick Count puts no question during the shoe; with "Deal Until" "1 Card" the counts panel opens
// by itself at the last card as its question, and Continue deals the rest and ends the run.
TEST(frmcountWindow, QuickCountAsksWithTheCountsPanelAtTheFinalStop) {
    Host h;
    CountWindow c(h);
    frmcount& w = c.Window;
    c.Choose(0);
    w.DealUntil[1]->setChecked(true);
    h.DuringWait = [&] { EXPECT_FALSE(w.Drill().Frame().QuestionOpen); };
    w.Launch->click();
    const DrillFrame& f = w.Drill().Frame();
    ASSERT_TRUE(f.Running);
    ASSERT_TRUE(f.Paused && f.ShoeDone);
    EXPECT_EQ(w.Drill().CardsLeft(), 1);
    EXPECT_TRUE(w.PeekPanel->isVisible());
    EXPECT_EQ(w.Peek->text(), QStringLiteral("&Continue"));
    EXPECT_EQ(w.PeekLines[0]->text(), QStringLiteral("Remaining Cards: 1"));
    test::SaveScreenshot(w, "drills/quick-count-question");
    // The over/under line counts the cards dealt (the question's value, tested with the drill).
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^O/U count: -?\\d+$")).match(w.PeekLines[7]->text()).hasMatch())
        << w.PeekLines[7]->text().toStdString();
    w.Peek->click();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(w.Drill().CardsLeft(), 0);
    EXPECT_EQ(w.Drill().Frame().QuestionsPut, 0);
    // The shoe ran to its end: the run is kept, rated 0 without a question.
    EXPECT_EQ(w.ResultsText->text(), QStringLiteral("Run rated and kept in your drill statistics."));
}

// Peek in Quick Count at 120 cards left of 6 decks: the "O/U count" line is the over/under count
// of the cards dealt per remaining deck (192 dealt, 120/52 decks left at exact resolution), not
// what the counting engine left behind from cards left taken as cards dealt (312 - 120 dealt).
TEST(frmcountWindow, PeekShowsTheOverUnderOfTheCardsDealt) {
    Host h;
    h.Player.TrueCountSettings.Resolution = 3;
    OverUnderCountRule& rule = h.H.CountIn.OverUnder;
    rule.CountMode = 1;  // per deck
    for (int v = 2; v <= 6; ++v)
        rule.Points[static_cast<std::size_t>(v)] = 1;
    rule.Points[1] = rule.Points[10] = -1;
    CountWindow c(h);
    frmcount& w = c.Window;
    c.Choose(0, 6);
    bool peeked = false;
    h.DuringWait = [&] {
        if (peeked || w.Drill().CardsLeft() > 120) return;
        peeked = true;
        w.Peek->click();
    };
    w.Launch->click();
    ASSERT_TRUE(w.Drill().Frame().Paused);
    ASSERT_EQ(w.Drill().CardsLeft(), 120);
    ASSERT_TRUE(w.PeekPanel->isVisible());
    const int points = w.Drill().Count().OverUnderCount;
    const auto perDeck = [points](double decksLeft) {
        return static_cast<int>(std::nearbyint(points / decksLeft));
    };
    const int expected = perDeck(120.0 / 52.0);
    EXPECT_EQ(w.PeekLines[7]->text(), QStringLiteral("O/U count: %1").arg(expected));
    EXPECT_NE(expected, perDeck((312.0 - 120.0) / 52.0)) << "the fixture tells the two apart";
    test::SaveScreenshot(*w.PeekPanel, "drills/peek-ou");
    w.Peek->click();
    EXPECT_FALSE(w.Drill().Frame().Running);
}

TEST(frmcountWindow, TripleDiagonalGroupPeekAndSizeClasses) {
    Host h;
    {
        CountWindow c(h);
        frmcount& w = c.Window;
        c.Choose(0, 2);
        w.CardsMode[2]->setChecked(true);
        w.Placement[2]->setChecked(true);
        bool grouped = false;
        bool peeked = false;
        h.DuringWait = [&] {
            CountingDrill& d = w.Drill();
            if (!grouped && d.GroupSize == 3) {
                grouped = true;
                test::SaveScreenshot(w, "drills/frmcount-group");
            }
            if (!peeked && d.CardsLeft() < 60) {
                peeked = true;
                w.Peek->click();
                EXPECT_EQ(w.Peek->text(), "&Continue");
                EXPECT_TRUE(w.PeekPanel->isVisible());
                EXPECT_TRUE(w.PeekLines[1]->text().startsWith("Running Count: "));
                test::SaveScreenshot(w, "drills/frmcount-peek");
            }
        };
        w.Launch->click();
        EXPECT_TRUE(grouped);
        ASSERT_TRUE(peeked);
        EXPECT_TRUE(w.Drill().Frame().Paused);
        w.Peek->click();  // Continue runs the rest of the shoe
        EXPECT_FALSE(w.Drill().Frame().Running);
        EXPECT_EQ(w.SizeClass().Class, 3);
        test::SaveScreenshot(w, "drills/frmcount-class3");
    }
    {
        CountWindow c(h);
        frmcount& w = c.Window;
        c.Choose(0);
        // A narrow drill area takes the smallest cards.
        w.Pages->setCurrentIndex(1);
        w.Splitter->setSizes({w.width() - 300, 300});
        h.DuringWait = [&] {
            if (w.Drill().CardsLeft() == 40) w.Drill().Frame().Close();
        };
        w.Launch->click();
        EXPECT_EQ(w.SizeClass().Class, 0);
        // The tray's room is given up before the cards are cut off at the area's edge.
        EXPECT_TRUE(w.DrillArea->rect().contains(w.BigFrame->geometry()));
        test::SaveScreenshot(w, "drills/frmcount-class0");
    }
}

// The group is drawn by the table's card drawing in the orientation it was dealt with: a single
// sideways card fills its h x w picture, an upright one stands in the middle of its h x h picture.
TEST(frmcountWindow, TheCardLiesAsTheOrientationAsks) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Host h;
        CountWindow c(h);
        frmcount& w = c.Window;
        c.Choose(0);
        w.CardsMode[0]->setChecked(true);
        w.Orientation[static_cast<std::size_t>(orientation)]->setChecked(true);
        bool seen = false;
        h.DuringWait = [&] {
            CountingDrill& d = w.Drill();
            if (seen || d.GroupSize != 1) return;
            seen = true;
            EXPECT_EQ(d.Sideways, orientation == 1);
            const QImage picture = w.Cards->grab().toImage();
            const int cardW = w.SizeClass().CardWidth;
            const int cardH = w.SizeClass().CardHeight;
            ASSERT_EQ(picture.size(), orientation == 1 ? QSize(cardH, cardW) : QSize(cardH, cardH));
            const QColor felt = picture.pixelColor(0, 0);  // a rounded corner, or beside the card
            const int middle = picture.height() / 2;
            EXPECT_NE(picture.pixelColor(picture.width() / 2, middle), felt);
            // Only a sideways card reaches the picture's left and right edges.
            EXPECT_EQ(picture.pixelColor(2, middle) != felt, orientation == 1);
            EXPECT_EQ(picture.pixelColor(picture.width() - 3, middle) != felt, orientation == 1);
            d.Frame().Close();
        };
        w.Launch->click();
        EXPECT_TRUE(seen);
    }
}

// The table's own state stays as it was: the drills work on copies. The Decks bar sets the player's
// decks only while the drills are up.
TEST(DrillsTool, RunsFromTheTableOnCopiesAndShowsTheTableAgain) {
    testing::TempFolder data;
    Game run;
    Services svc(run, {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    svc.Messages.InstallTestAnswers();
    ASSERT_TRUE(svc.Players.Open(data.Path() / "names.dat").Ok);
    ApplyNewPlayerDefaults(run.Player(), "Tester", 3, false);
    run.Player().DrillCountdown = 0;
    run.Player().DrillInputMode = 3;
    ASSERT_TRUE(svc.Players.AppendPlayer(run.Player(), run.Start.PlayerNumber).Ok);
    run.Strategy = testing::DrillStrategy();
    run.Count.RunningCount = 3;
    const int decks = run.Player().Decks;
    RegisterDrillsTools(svc.Tools);
    QWidget table;
    table.show();
    bool tableHidden = false;
    bool ran = false;
    int decksInDrill = 0;
    QString results;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* screen = qobject_cast<frmdrills*>(w)) {
                tableHidden = !table.isVisible();
                screen->DialogShown = [&](QDialog& dialog) {
                    auto* count = qobject_cast<frmcount*>(&dialog);
                    ASSERT_NE(count, nullptr);
                    count->Decks->setValue(8);
                    decksInDrill = run.Player().Decks;
                    count->Drills[0]->setChecked(true);
                    count->DealSpeed->setValue(200);
                    count->Launch->click();  // a whole Quick Count on immediate waits
                    ran = !count->Drill().Frame().Running && count->Drill().CardsLeft() == 0;
                    results = count->ResultsText->text();
                    count->ExitDrill->click();
                    count->ExitOptions->click();
                    QTimer::singleShot(0, screen, [screen] { screen->Exit->click(); });
                };
                screen->DrillButtons[2]->click();
            }
    });
    svc.Tools.Open(QStringLiteral("drills"), {table, run, svc});
    EXPECT_TRUE(tableHidden);
    EXPECT_TRUE(ran);
    // The Quick Count asked nothing and is kept all the same.
    EXPECT_EQ(results, QStringLiteral("Run rated and kept in your drill statistics."));
    DrillStatsRecord stats;
    ASSERT_TRUE(ReadDrillStats(data.Path(), run.PlayerNumber(), DrillKind::Counting, stats).Ok);
    EXPECT_EQ(stats.NextSlot[0], 1);
    EXPECT_EQ(stats.RunRating[0][0], 0);
    EXPECT_TRUE(table.isVisible());
    EXPECT_NE(decks, 8);
    EXPECT_EQ(decksInDrill, 8);
    EXPECT_EQ(run.Player().Decks, decks);
    EXPECT_EQ(run.Count.RunningCount, 3.0F);
    EXPECT_EQ(LoadCountOptions(run.Player()).Decks, 8);
}

// "Exit Casino Ovanta" closes the table, which saves the player: the decks a drill's bar set are not
// the ones it saves.
TEST(DrillsTool, ExitingTheProgramFromTheDrillsKeepsThePlayersDecks) {
    testing::TempFolder data;
    Game run;
    Services svc(run, {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    svc.Messages.InstallTestAnswers();
    ASSERT_TRUE(svc.Players.Open(data.Path() / "names.dat").Ok);
    ApplyNewPlayerDefaults(run.Player(), "Tester", 3, false);
    ASSERT_TRUE(svc.Players.AppendPlayer(run.Player(), run.Start.PlayerNumber).Ok);
    const int decks = run.Player().Decks;
    RegisterDrillsTools(svc.Tools);
    struct Table : QWidget {
        Game* Run = nullptr;
        int DecksAtClose = 0;
        void closeEvent(QCloseEvent* e) override {
            DecksAtClose = Run->Player().Decks;
            QWidget::closeEvent(e);
        }
    } table;
    table.Run = &run;
    table.show();
    int decksInDrill = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* screen = qobject_cast<frmdrills*>(w)) {
                screen->DialogShown = [&](QDialog& dialog) {
                    auto* count = qobject_cast<frmcount*>(&dialog);
                    ASSERT_NE(count, nullptr);
                    count->Decks->setValue(8);
                    decksInDrill = run.Player().Decks;
                    count->ExitOptions->click();
                    QTimer::singleShot(0, screen, [screen] { screen->ExitProgram->click(); });
                };
                screen->DrillButtons[2]->click();
            }
    });
    svc.Tools.Open(QStringLiteral("drills"), {table, run, svc});
    ASSERT_NE(decks, 8);
    EXPECT_EQ(decksInDrill, 8);
    EXPECT_EQ(table.DecksAtClose, decks);  // 0 had the table not been closed
}

// The results page's captions read on its background, light or dark.
TEST(DrillResultsPageLook, CaptionsContrastWithThePage) {
    for (const QColor back : {QColor(255, 218, 185), QColor(0, 0, 128)}) {
        DrillResultsPage page(back, true);
        page.ensurePolished();
        auto* caption = page.findChild<QLabel*>();
        ASSERT_NE(caption, nullptr);
        caption->ensurePolished();
        const int text = caption->palette().color(QPalette::WindowText).lightness();
        EXPECT_GE(std::abs(text - back.lightness()), 100) << back.name().toStdString();
    }
}

}  // namespace
}  // namespace ovanta
