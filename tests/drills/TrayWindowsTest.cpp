#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <cmath>
#include <limits>

#include "DrillTestHost.h"
#include "base/Rounding.h"
#include "drills/DepthPadView.h"
#include "drills/DrillStats.h"
#include "drills/ScriptStepKinds.h"
#include "drills/TrayLook.h"
#include "drills/TrayPictureView.h"
#include "drills/TrayTableTools.h"
#include "drills/frmcount.h"
#include "drills/frmcust.h"
#include "drills/frmdepth.h"
#include "engine/NewPlayerDefaults.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

CustomizeTrayHost FromDrills(Host& h) {
    CustomizeTrayHost c;
    c.Player = &h.Player;
    c.PreviewDecks = c.DecksInPlay = 4;
    c.TrayStyle = &h.H.Session.TrayStyle;
    c.DataFolder = h.H.DataFolder;
    c.ProgramFolder = h.H.ProgramFolder;
    c.SavePlayer = h.H.SavePlayer;
    c.Notify = h.H.Notify;
    return c;
}

TEST(frmcust, DrillsLookPhotoAndDrawn) {
    Host h;
    ASSERT_EQ(h.Player.TrayLookBits, 1353);
    h.Player.TrayThickness = 1.1F;
    frmcust w(FromDrills(h));
    w.show();
    EXPECT_TRUE(w.optTR[0]->isChecked());
    EXPECT_FALSE(w.LookPanels[0]->isVisible());
    EXPECT_EQ(w.Preview().size(), QSize(260, 351));  // photo 895
    EXPECT_EQ(w.destpic()->height(), 386);           // stretched 1.1 times
    test::SaveScreenshot(w, "drills/frmcust-photo");

    w.optTR[4]->click();
    EXPECT_TRUE(w.LookPanels[0]->isVisible());
    EXPECT_EQ(h.H.Session.TrayStyle, kDrawnTrayStyle);
    // Four decks fitted, no top, 1.1 thick: (8 - 4.4) x 40.75 = 146.7 rows cut off.
    EXPECT_EQ(w.Preview().size(), QSize(293, 448 - 147));
    w.optdiscards[kTopSolid]->click();
    EXPECT_EQ(w.Preview().height(), 448 - 138);
    test::SaveScreenshot(w, "drills/frmcust-drawn");
    // Full Height draws eight decks: the slider snaps back to 0.
    EXPECT_EQ(w.optCT->value(), 5);
    w.optdiscards[kFullHeight]->click();
    EXPECT_EQ(w.optCT->value(), 0);
    EXPECT_EQ(h.Player.TrayThickness, 1.0F);
    EXPECT_EQ(w.Preview().height(), 448);
    w.cmdExit2->click();
    EXPECT_EQ(h.Player.TrayStyle, kDrawnTrayStyle);
    // Solid, Two-Sided, top Solid, Full Height, and the Hand Held bit as it was read.
    EXPECT_EQ(h.Player.TrayLookBits, 1024 | 256 | 32 | 8 | 2);
    EXPECT_GE(h.Saves, 1);
}

// Pixels of the picture whose green stands well above its red and blue.
int TrayGreenPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            n += qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60 ? 1 : 0;
        }
    return n;
}

TEST(frmcust, TheStackedEdgesTakeThePlayersEdgeColour) {
    for (const bool green : {false, true}) {
        SCOPED_TRACE(green ? "green edges" : "red edges");
        Host h;
        if (green) h.Player.RedColor = ColorRef(0, 160, 0);
        frmcust w(FromDrills(h));
        w.show();
        w.optTR[4]->click();  // "Drawn Styles"
        const int shown = TrayGreenPixels(w.Preview());
        if (green) {
            EXPECT_GT(shown, 500);
            test::SaveScreenshot(w, "drills/frmcust-green-edges");
        } else {
            EXPECT_EQ(shown, 0);
        }
    }
}

TEST(frmcust, TheTablesLookLeavesTheDrillsAlone) {
    Host h;
    h.Player.TrayStyle = 2;
    CustomizeTrayHost c = FromDrills(h);
    c.EditsTable = true;
    c.TrayStyle = nullptr;
    frmcust w(std::move(c));
    w.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w.optTR[static_cast<std::size_t>(i)]->isEnabled());
    EXPECT_TRUE(w.optTR[4]->isChecked());
    w.optdiscards[kMaterialTranslucent]->click();
    w.close();
    EXPECT_EQ(h.Player.TableTrayLookBits, 512 | 256 | 64 | 1);
    EXPECT_EQ(h.Player.TrayLookBits, 1353);
    EXPECT_EQ(h.Player.TrayStyle, 2);
}

TEST(frmcust, BadStoredValuesAndMissingPhotos) {
    Host h;
    h.Player.TrayStyle = 7;
    h.Player.TrayThickness = std::numeric_limits<float>::quiet_NaN();
    h.Player.TrayLookBits = -1;
    {
        frmcust w(FromDrills(h));
        EXPECT_TRUE(w.optTR[0]->isChecked());
        EXPECT_EQ(w.optCT->value(), 0);
        EXPECT_TRUE(w.optdiscards[kFitDecksExactly]->isChecked());
    }
    h.Player.TrayThickness = 9;
    h.Player.TrayStyle = 1;
    testing::TempFolder empty;
    CustomizeTrayHost c = FromDrills(h);
    c.ProgramFolder = empty.Path();
    frmcust w(std::move(c));
    EXPECT_EQ(w.optCT->value(), 5);
    // Style B's photo is missing, and A's too: one message, style A, no picture, no loop.
    ASSERT_EQ(h.Notices.size(), 1U);
    EXPECT_EQ(h.Notices[0], "Too many cards for selected tray style. Switching styles.");
    EXPECT_TRUE(w.optTR[0]->isChecked());
    EXPECT_TRUE(w.Preview().isNull());
}

// Every drawn look at 100, 50 and 0 % empty, and the four photo styles, for a person to look at.
TEST(TrayPictures, LooksAndPhotos) {
    Host h;
    DrillTrayPicture picture(h.Data.Path(), h.H.ProgramFolder, {});
    const int looks = 2 * 2 * 3;
    QImage sheet(looks * 150, 3 * 230, QImage::Format_RGB32);
    sheet.fill(Qt::darkRed);
    QPainter p(&sheet);
    int column = 0;
    for (int material : {0, 1})
        for (int sides : {2, 3})
            for (int top : {4, 5, 6}) {
                DrillTrayInputs in;
                in.CountDecks = 6;
                in.TrayStyle = kDrawnTrayStyle;
                in.LookBits = (1 << (10 - material)) | (1 << (10 - sides)) | (1 << (10 - top)) | 1;
                const DrillTrayLayout layout = SetDrillTrayLayout(in);
                int row = 0;
                for (double empty : {96.875, 50.0, 0.0}) {
                    ASSERT_TRUE(picture.DrawDrawn(layout, empty, 0, false));
                    p.drawImage(QRect(column * 150, row * 230, 146, picture.backpic.height() / 2),
                                picture.backpic);
                    ++row;
                }
                ++column;
            }
    p.end();
    test::SaveImage(sheet, "drills/tray-looks");

    QImage photos(4 * 270, 3 * 360, QImage::Format_RGB32);
    photos.fill(Qt::darkRed);
    QPainter q(&photos);
    for (int style = 0; style < 4; ++style) {
        int row = 0;
        for (double empty : {87.5, 75.0, 25.0}) {
            const TrayPhotoChoice c = picture.DrawPhoto(style, empty, TrayPhotoRule::Counting);
            EXPECT_EQ(c.Style, style == 2 && empty < 75 ? 0 : style);
            ASSERT_TRUE(c.Number) << style;
            q.drawImage(style * 270, row * 360, picture.backpic);
            ++row;
        }
    }
    q.end();
    test::SaveImage(photos, "drills/tray-photos");
}

// The translucent wall lets the stack show through: the band is the fill's mask over the tray's
// inside, under the wall's mask.
TEST(TrayPictures, TranslucentBand) {
    Host h;
    DrillTrayPicture picture(h.Data.Path(), h.H.ProgramFolder, {});
    DrillTrayInputs in;
    in.CountDecks = 8;
    in.TrayStyle = kDrawnTrayStyle;
    in.LookBits = (1 << 9) | (1 << 8) | (1 << 6) | (1 << 1);  // Translucent, Two-Sided, no top, Full Height
    const DrillTrayLayout layout = SetDrillTrayLayout(in);
    ASSERT_TRUE(picture.DrawDrawn(layout, 50, 0, false));
    const QImage shown = picture.backpic.convertToFormat(QImage::Format_RGB32);
    const QImage fill = QImage(QString::fromStdString((h.H.ProgramFolder / "set9f.bmp").string()))
                            .convertToFormat(QImage::Format_RGB32);
    const QImage& wall = picture.Pieces().bigpic;
    ASSERT_FALSE(fill.isNull());
    // E = 163 made even, 162: the band starts at row E + 8 - 1; the wall at row 0.
    for (int y : {290, 310, 325})
        for (int x : {30, 60, 100}) {
            const QRgb want =
                qRgb(0, 255, 255) & fill.pixel(126 + x - 19, 5 + y - 169) & wall.pixel(9 + x - 7, 2 + y);
            EXPECT_EQ(shown.pixel(x, y) & 0xffffff, want & 0xffffff) << x << "," << y;
        }
}

struct DepthWindow {
    explicit DepthWindow(Host& host) : H(host), W(host.H) {
        W.resize(1200, 760);
        W.show();
    }
    DiscardTrayDrill& D() { return W.Drill(); }
    const DepthQuestion& Q() { return *D().Question(); }
    void ClickRight() { D().PadClick(Q().Cells.X[0] + 3, Q().Cells.Y[0] + 3); }
    Host& H;
    frmdepth W;
};

TEST(frmdepth, OptionPageFromARecord) {
    Host h;
    h.Player.DrillSettings.Depth1 = 99;
    h.Player.DrillSettings.Depth2 = -3;
    h.Player.DepthOptions = 1 << 8;  // "Ace Bet Delta", which a tagged ace does not offer
    h.H.Strategy.CountTags[1] = -10;
    DepthWindow d(h);
    EXPECT_TRUE(d.W.OptB[0]->isChecked());
    EXPECT_FALSE(d.W.OptB[5]->isEnabled());
    EXPECT_EQ(d.W.VScroll1[1]->value(), 8);
    EXPECT_EQ(d.W.VScroll1[0]->value(), 5);
    EXPECT_EQ(d.W.Txt1->text(), "0.5");
    EXPECT_EQ(d.W.TxtSet2->text(), "50");
    // The page's rules: 1 deck takes "Quarter"; "Full Deck" then takes 3 decks.
    d.W.VScroll1[1]->setValue(1);
    EXPECT_TRUE(d.W.OptC[2]->isChecked());
    d.W.OptC[0]->click();
    EXPECT_EQ(d.W.VScroll1[1]->value(), 3);
    d.W.OptC[4]->click();
    EXPECT_EQ(d.W.SpeedLabel->text(), "Alarm");
    EXPECT_EQ(d.W.VScroll1[0]->value(), 10);
    test::SaveScreenshot(d.W, "drills/frmdepth-options");
    // A box that is not a number stops the launch on the option page.
    QString warned;
    d.W.Warn = [&](const QString& title, const QString&) { warned = title; };
    d.W.TxtSet2->setText(QStringLiteral("x1"));
    d.W.Launch->click();
    EXPECT_EQ(warned, "Input Error");
    EXPECT_EQ(d.W.Pages->currentIndex(), 0);
    d.W.close();
    EXPECT_EQ(h.Player.DrillSettings.Depth1, 3);
    EXPECT_EQ(h.Player.DepthOptions & (1 << 19), 1 << 19);  // "Full Deck"
}

TEST(frmdepth, AutoRunStoresRecordThree) {
    Host h;
    h.Player.DrillSettings.Depth3 = 3;
    h.Player.ShowIntermediateResults = -1;  // "&Next Drill" outside a script too
    DepthWindow d(h);
    h.DuringWait = [&] {
        if (d.D().Frame().QuestionOpen && !d.D().Frame().AnswerGiven) d.ClickRight();
    };
    d.W.Launch->click();
    const DrillFrame& f = d.D().Frame();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(f.DrillRounds, 3);
    EXPECT_TRUE(d.W.Results->isVisible());
    EXPECT_EQ(h.Player.LastDrillCode, 40);
    ASSERT_TRUE(d.W.NextDrill->isVisible());
    d.W.NextDrill->click();
    EXPECT_FALSE(d.W.isVisible());

    QFile file(QString::fromStdString((h.Data.Path() / "stata.102").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), static_cast<int>(3 * DrillStatsRecord::kSize));
    DrillStatsRecord want;
    DrillRun run;
    run.Kind = DrillKind::DiscardTray;
    run.Speed = f.Results().Speed;
    run.Rounds = 3;
    run.ElapsedSeconds = f.DrillElapsed;
    run.Rating = f.Results().Rating;
    ASSERT_TRUE(AppendDrillRun(want, run));
    EXPECT_EQ(want.NextSlot[0], 1);
    EXPECT_EQ(want.AccuracyPercent[0][0], 100);
    const std::vector<std::uint8_t> encoded = EncodeDrillStats(want);
    const QByteArray record3 =
        bytes.mid(2 * static_cast<int>(DrillStatsRecord::kSize), static_cast<int>(DrillStatsRecord::kSize));
    EXPECT_EQ(record3,
              QByteArray(reinterpret_cast<const char*>(encoded.data()), static_cast<int>(encoded.size())));
    EXPECT_EQ(bytes.left(2 * static_cast<int>(DrillStatsRecord::kSize)).count('\0'),
              2 * static_cast<int>(DrillStatsRecord::kSize));
}

// A new player's run (4 decks, "Decks Left", "Full Deck"): the pad shows its three buttons and no
// blank place below them.
TEST(frmdepth, FullDeckPadShowsOnlyItsButtons) {
    Host h;
    DepthWindow d(h);
    d.W.Launch->click();
    ASSERT_TRUE(d.D().Frame().QuestionOpen);
    EXPECT_EQ(d.W.Pad->size(), QSize(42, 3 * 34));
    const QImage shown = d.W.Pad->grab().toImage();
    for (int row = 0; row * 34 < shown.height(); ++row)
        EXPECT_NE(shown.pixelColor(21, row * 34 + 17), QColor(192, 192, 192)) << "row " << row;
    d.W.Stop->click();
}

TEST(frmdepth, DecksLeftFacesAndAceDelta) {
    Host h;
    h.Player.DepthOptions = (1 << 2) | (1 << 15) | (1 << 17);  // Count Up, ±1, Quarter
    DepthWindow d(h);
    d.W.Launch->click();
    ASSERT_TRUE(d.D().Frame().QuestionOpen);
    EXPECT_TRUE(d.W.destpic->isVisible());
    EXPECT_FALSE(d.W.pnlCount->isVisible());
    // A wrong click, then a near one: both faces, and the right button revealed.
    const DepthPad& pad = d.D().Pad();
    const DepthAnswerCells& cells = d.Q().Cells;
    bool wrong = false;
    for (int r = 0; r < pad.Rows && !wrong; ++r)
        for (int c = 0; c < 4 && !wrong; ++c)
            if (pad.HasButton(r, c) &&
                JudgeDepthClick(pad, cells, c * 42, r * 34, false) == DepthClick::Wrong) {
                d.D().PadClick(c * 42 + 2, r * 34 + 2);
                wrong = true;
            }
    ASSERT_TRUE(wrong);
    const int nearX =
        cells.X[3] != kNoCell && pad.HasButton(cells.Y[3] / 34, cells.X[3] / 42) ? cells.X[3] : cells.X[4];
    const int nearY = nearX == cells.X[3] ? cells.Y[3] : cells.Y[4];
    d.D().PadClick(nearX + 2, nearY + 2);
    EXPECT_EQ(d.D().Face(nearY / 34, nearX / 42), DepthFace::Near);
    EXPECT_EQ(d.D().Face(cells.Y[0] / 34, cells.X[0] / 42), DepthFace::Revealed);
    EXPECT_EQ(d.D().Frame().DrillErrors, 1);
    test::SaveScreenshot(d.W, "drills/frmdepth-decks-left");
    d.W.Stop->click();
    d.W.ExitDrill->click();

    d.W.OptB[5]->click();  // "Ace Bet Delta" (Hi-Lo leaves the ace untagged)
    d.W.OptC[0]->click();
    d.W.Launch->click();
    EXPECT_TRUE(d.W.pnlCount->isVisible());
    EXPECT_TRUE(d.W.pnlCount->text().startsWith("Aces: "));
    test::SaveScreenshot(d.W, "drills/frmdepth-ace-delta");
    d.W.Stop->click();
}

// The drill screen: the clock and the tape share the height above the button block, the pad sits
// in the drill area right of the tray, and a control panel pulled shut leaves the area as it was.
TEST(frmdepth, DrillScreenLayout) {
    Host h;
    h.Player.DepthOptions = 1 << 2;  // Count Up: the question waits
    DepthWindow d(h);
    d.W.Launch->click();
    ASSERT_TRUE(d.D().Frame().QuestionOpen);
    const QRect clock = d.W.Clock->geometry();
    EXPECT_EQ(clock.topLeft(), QPoint(2, 2));
    EXPECT_EQ(clock.width(), d.W.Controls->width() - 4);
    // A tall panel: the clock stops at 0.95 of its width.
    EXPECT_EQ(clock.height(), static_cast<int>(RoundHalfEven(0.95 * clock.width())));
    const QRect tape = d.W.Tape->geometry();
    EXPECT_EQ(tape.top(), clock.bottom() + 3);
    EXPECT_EQ(tape.bottom(), d.W.Rounds->y() - 3);
    const QRect area = d.W.DrillArea->rect();
    const QRect frame = d.W.picBox->geometry();
    const QRect pad = d.W.PadPanel->geometry();
    EXPECT_GT(pad.left(), frame.right());
    EXPECT_TRUE(area.contains(pad));
    EXPECT_TRUE(area.contains(frame));
    EXPECT_EQ(d.W.SizeClass().Class, 3);

    const QList<int> sizes = d.W.Splitter->sizes();
    d.W.Splitter->setSizes({0, sizes[0] + sizes[1]});
    QApplication::processEvents();
    d.W.DoResizeF();
    ASSERT_EQ(d.W.Controls->width(), 0);
    EXPECT_EQ(d.W.picBox->geometry(), frame);
    EXPECT_EQ(d.W.PadPanel->geometry(), pad);
    // Opened again, the layout follows the wider area.
    d.W.Splitter->setSizes(sizes);
    QApplication::processEvents();
    d.W.DoResizeF();
    EXPECT_EQ(d.W.picBox->geometry(), frame);
    d.W.Stop->click();
}

// The decks bar is the player's: the player's decks take its value and the strategy is loaded for
// them, whose tens' tag the ace pads' labels follow. "Full Deck" moving the bar moves them too.
TEST(frmdepth, DecksBarSetsThePlayersDecksAndReloadsTheStrategy) {
    Host h;
    h.Player.DrillSettings.Depth1 = 5;
    std::vector<int> loaded;
    h.H.ReloadStrategy = [&] {
        loaded.push_back(h.Player.Decks);
        StrategyState s = h.H.Strategy;
        s.CountTags[10] = h.Player.Decks >= 6 ? -20 : -10;
        return s;
    };
    DepthWindow d(h);
    EXPECT_EQ(loaded, std::vector<int>{5});  // the load's change of the bar
    EXPECT_EQ(h.Player.Decks, 5);
    d.W.VScroll1[1]->setValue(6);
    EXPECT_EQ(h.Player.Decks, 6);
    EXPECT_EQ(d.D().Setup().TenTag, -20);
    d.W.VScroll1[1]->setValue(2);
    EXPECT_EQ(h.Player.Decks, 2);
    EXPECT_EQ(d.D().Setup().TenTag, -10);
    d.W.OptC[0]->click();  // "Full Deck" takes 3 decks
    EXPECT_EQ(d.W.VScroll1[1]->value(), 3);
    EXPECT_EQ(h.Player.Decks, 3);
    EXPECT_EQ(loaded, (std::vector<int>{5, 6, 2, 3}));
}

TEST(frmdepth, CustomizeTrayChangesTheNextPicture) {
    Host h;
    h.Player.TrayStyle = kDrawnTrayStyle;
    h.Player.DepthOptions = 1 << 2;  // Count Up
    DepthWindow d(h);
    d.W.TrayDialogShown = [&](frmcust& dialog) {
        EXPECT_EQ(dialog.State().Style, kDrawnTrayStyle);
        dialog.optdiscards[kFullHeight]->click();
        dialog.cmdExit2->click();
    };
    d.W.cmdCustTray->click();
    EXPECT_EQ(h.Player.TrayLookBits & 2, 2);
    d.W.Launch->click();
    EXPECT_EQ(d.W.TrayShown().height(), 448);
    d.W.Stop->click();
}

// The thickness is the player's as stored: six decks fitted at 1.2 without a top cut 33 rows.
TEST(frmdepth, TrayGeometryTakesTheThicknessAsStored) {
    Host h;
    h.Player.TrayStyle = kDrawnTrayStyle;
    h.H.Session.TrayStyle = kDrawnTrayStyle;
    h.Player.TrayThickness = 1.2F;
    h.Player.DepthOptions = 1 << 2;  // Count Up
    DepthWindow d(h);
    d.W.VScroll1[1]->setValue(6);
    d.W.Launch->click();
    EXPECT_EQ(d.W.TrayShown().size(), QSize(293, 415));
    d.W.Stop->click();
    EXPECT_FLOAT_EQ(h.Player.TrayThickness, 1.2F);
    // Above six decks the drawn tray is 1 thick, and so is the player's setting from then on.
    d.W.ExitDrill->click();
    d.W.VScroll1[1]->setValue(7);
    d.W.Launch->click();
    EXPECT_EQ(d.W.TrayShown().size(), QSize(293, 407));
    d.W.Stop->click();
    EXPECT_FLOAT_EQ(h.Player.TrayThickness, 1.0F);
}

// The counting drill's "Customize Tray Style" opens the same dialog on the drills' look.
TEST(frmcount, CustomizeTrayStyle) {
    Host h;
    frmcount w(h.H);
    int previewHeight = 0;
    w.TrayDialogShown = [&](frmcust& dialog) {
        dialog.optTR[4]->click();
        previewHeight = dialog.Preview().height();
        dialog.optdiscards[kTopTranslucent]->click();
        dialog.cmdExit2->click();
    };
    w.Decks->setValue(6);
    w.CustomizeTray->click();
    EXPECT_EQ(previewHeight, 448 - 82);  // six decks fitted
    EXPECT_EQ(h.Player.TrayLookBits, 1024 | 256 | 16 | 8 | 1);
    EXPECT_EQ(h.Player.TrayStyle, kDrawnTrayStyle);
    EXPECT_EQ(h.H.Session.TrayStyle, kDrawnTrayStyle);
}

TEST(frmdepth, MissingPhotosSwitchOnce) {
    Host h;
    testing::TempFolder empty;
    h.H.ProgramFolder = empty.Path();
    h.H.Session.TrayStyle = 1;
    h.Player.DepthOptions = 1 << 2;
    DepthWindow d(h);
    d.W.Launch->click();
    ASSERT_EQ(h.Notices.size(), 1U);
    EXPECT_EQ(h.H.Session.TrayStyle, 0);
    EXPECT_TRUE(d.W.TrayShown().isNull());
    d.ClickRight();
    EXPECT_EQ(h.Notices.size(), 1U);  // style A is missing too: one message for the run
    d.W.Stop->click();
}

TEST(frmdepth, ADepthScriptStep) {
    Host h;
    h.Player.DrillSettings.Depth3 = 2;
    DrillScriptRun step;
    step.Running = true;
    step.Step = 2;
    h.DuringWait = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* depth = qobject_cast<frmdepth*>(w); depth && depth->Drill().Question() &&
                                                          depth->Drill().Frame().QuestionOpen &&
                                                          !depth->Drill().Frame().AnswerGiven) {
                const DepthQuestion& q = *depth->Drill().Question();
                depth->Drill().PadClick(q.Cells.X[0] + 1, q.Cells.Y[0] + 1);
            }
    };
    QString banner;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* depth = qobject_cast<frmdepth*>(w)) {
                banner = depth->ImageNot->text();
                depth->Launch->click();
            }
    });
    ScriptStepKinds kinds;
    RegisterScriptStepKinds(kinds);
    ASSERT_TRUE(RunScriptDrill(kinds, ScriptStepKind::Depth, h.H, step, nullptr));
    EXPECT_EQ(banner, "Step 3: Click Launch when ready.");
    EXPECT_TRUE(step.StepDone);
    ASSERT_TRUE(step.Figures);
    EXPECT_EQ(step.Figures->AccuracyPercent, 100);
    EXPECT_EQ(h.H.Script, nullptr);
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

// The table's tray panel edits the table's own look, drawn styles only; the Head-On table's
// Customize button edits the drills' look, photos offered.
TEST(TrayTableTools, TheTablesTrayLookAndItsLayout) {
    testing::TempFolder data;
    Game run;
    Services svc(run, {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    svc.Messages.InstallTestAnswers();
    ASSERT_TRUE(svc.Players.Open(data.Path() / "names.dat").Ok);
    ApplyNewPlayerDefaults(run.Player(), "Tester", 3, false);
    ASSERT_TRUE(svc.Players.AppendPlayer(run.Player(), run.Start.PlayerNumber).Ok);
    SetOption(run.Player(), Opt::HeadOn, true);
    run.Layout.TableSize.Width = 1024;
    RegisterTrayTools(svc.Tools);
    frmtable table;
    const auto open = [&](const char* tool, bool photos) {
        SCOPED_TRACE(tool);
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = table.findChild<frmcust*>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->optTR[0]->isEnabled(), photos);
            dialog->optdiscards[kFullHeight]->click();
            dialog->cmdExit2->click();
            edited = true;
        });
        ASSERT_TRUE(svc.Tools.Open(QString::fromLatin1(tool), {table, run, svc}));
        EXPECT_TRUE(edited);
    };
    open("cmdtray", false);
    EXPECT_EQ(run.Player().TrayLookBits, 1353);
    EXPECT_EQ(run.Player().TableTrayLookBits, 1024 | 256 | 64 | 2);
    // The Head-On tray is laid out again from the table's word.
    EXPECT_EQ(svc.Shoe.Real.Layout.HeightDecks, 8);
    open("cmdcust", true);
    EXPECT_EQ(run.Player().TrayLookBits, 1024 | 256 | 64 | 8 | 2);
    EXPECT_EQ(run.Player().TableTrayLookBits, 1024 | 256 | 64 | 2);
    EXPECT_EQ(svc.Shoe.Real.Layout.HeightDecks, 8);
}

}  // namespace
}  // namespace ovanta
