#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QTest>

#include "DrillTestHost.h"
#include "drills/DrillTrayPicture.h"
#include "drills/frmcount.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Host = testing::TestDrillsHost;

// Runs a typed running-count drill until its first question and returns what the tray shows.
QImage TrayAtFirstQuestion(Host& h, frmcount& w, const char* shot) {
    w.resize(1200, 760);
    w.show();
    w.Drills[3]->setChecked(true);
    w.Decks->setValue(6);
    w.DealSpeed->setValue(200);
    w.Resolution[3]->setChecked(true);  // 36 cards, give or take
    QImage shown;
    bool looked = false;
    h.DuringWait = [&] {
        DrillFrame& f = w.Drill().Frame();
        if (!f.QuestionOpen || looked) return;
        looked = true;
        EXPECT_TRUE(w.Tray->destpic()->isVisible());
        shown = w.Tray->Shown();
        if (shot) test::SaveScreenshot(w, shot);
        w.Drill().Frame().Close();
    };
    w.Launch->click();
    EXPECT_TRUE(looked);
    return shown;
}

TEST(frmcountTray, QuestionShowsTheTrayInEveryStyle) {
    struct Case {
        int Style;
        const char* Shot;
        QSize Size;
    };
    const Case cases[] = {
        {0, "drills/frmcount-tray-A", {260, 351}},     {1, "drills/frmcount-tray-B", {253, 314}},
        {2, "drills/frmcount-tray-C", {227, 204}},     {3, "drills/frmcount-tray-D", {266, 322}},
        {100, "drills/frmcount-tray-drawn", {293, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shot);
        Host h;
        h.Player.DrillInputMode = 3;
        h.H.Session.TrayStyle = c.Style;
        frmcount w(h.H);
        const QImage shown = TrayAtFirstQuestion(h, w, c.Shot);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.width(), c.Size.width());
        // Six decks in a tray built for six, no top: 448 - 82 rows.
        EXPECT_EQ(shown.height(), c.Size.height() > 0 ? c.Size.height() : 366);
        EXPECT_TRUE(h.Notices.empty());
    }
}

// A photo style chosen after a run with the drawn tray, in the same window: the picture lies in a
// box of its own size, not stretched over the drawn tray's box.
TEST(frmcountTray, APhotoStyleAfterTheDrawnTrayKeepsItsOwnSize) {
    Host h;
    h.Player.DrillInputMode = 3;
    h.H.Session.TrayStyle = kDrawnTrayStyle;
    frmcount w(h.H);
    w.resize(1200, 760);
    w.show();
    w.Drills[3]->setChecked(true);
    w.Decks->setValue(6);
    w.DealSpeed->setValue(200);
    w.Resolution[3]->setChecked(true);
    // Sizes as text, so that a failure reads as sizes.
    const auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    QSize drawn;
    QSize photo;
    QSize photoShown;
    h.DuringWait = [&] {
        DrillFrame& f = w.Drill().Frame();
        if (!f.QuestionOpen) return;
        QSize& seen = h.H.Session.TrayStyle == kDrawnTrayStyle ? drawn : photo;
        if (seen.isValid()) return;
        seen = w.Tray->destpic()->size();
        if (&seen == &photo) photoShown = w.Tray->Shown().size();
        w.Start->click();  // stops the run
    };
    w.Launch->click();
    ASSERT_TRUE(drawn.isValid());
    ASSERT_FALSE(w.Drill().Frame().Running);
    w.ExitDrill->click();
    h.H.Session.TrayStyle = 0;
    w.Launch->click();
    ASSERT_TRUE(photo.isValid());
    EXPECT_EQ(text(photoShown), "260x351");
    EXPECT_EQ(text(photo), text(photoShown)) << "the drawn tray's box was " << text(drawn);
}

TEST(frmcountTray, MissingPhotosAndABadStoredStyle) {
    {
        Host h;
        h.Player.DrillInputMode = 3;
        testing::TempFolder empty;
        h.H.ProgramFolder = empty.Path();
        h.H.Session.TrayStyle = 3;
        frmcount w(h.H);
        const QImage shown = TrayAtFirstQuestion(h, w, nullptr);
        EXPECT_TRUE(shown.isNull());
        // One message for the whole run, and the session falls back to style A.
        ASSERT_EQ(h.Notices.size(), 1U);
        EXPECT_EQ(h.Notices[0], "Too many cards for selected tray style. Switching styles.");
        EXPECT_EQ(h.H.Session.TrayStyle, 0);
    }
    {
        Host h;
        h.Player.DrillInputMode = 3;
        h.H.Session.TrayStyle = 7;
        frmcount w(h.H);
        const QImage shown = TrayAtFirstQuestion(h, w, nullptr);
        EXPECT_EQ(shown.size(), QSize(260, 351));
        EXPECT_EQ(h.H.Session.TrayStyle, 0);
        EXPECT_TRUE(h.Notices.empty());
    }
}

TEST(frmcountTray, MissingDrawnTrayPicturesGivePlaceholders) {
    testing::TempFolder empty;
    std::vector<QString> notices;
    DrillTrayPicture picture(empty.Path(), empty.Path(), [&](const QString& m) { notices.push_back(m); });
    DrillTrayInputs in;
    in.CountDecks = 4;
    in.TrayStyle = kDrawnTrayStyle;
    const DrillTrayLayout layout = SetDrillTrayLayout(in);
    EXPECT_TRUE(picture.DrawDrawn(layout, 50, 10, false));
    EXPECT_EQ(picture.backpic.size(), QSize(293, 448 - layout.Top));
    EXPECT_EQ(notices.size(), 3U);  // set9f, set9m, set9n: one message each
    EXPECT_TRUE(picture.DrawDrawn(layout, 40, 20, false));
    EXPECT_EQ(notices.size(), 3U);
}

// A table of the smallest size class (640 x 480) gives the tray its 298 x 448 frame; in the drill
// window a run takes on the smallest screen the drills open on (800 x 600 less a window frame's
// room) the tray lies whole in the drill area with nothing over it, and what the area shows there
// is the tray's picture. The answer pad and the answer box share the width it leaves.
TEST(frmcountTray, SmallestSizeClassShowsTheWholeTray) {
    struct Case {
        int Style;
        int Input;  // DrillInput: the pad or the typed box
        const char* Shot;
    };
    for (const Case& c : {Case{kDrawnTrayStyle, 0, "drills/frmcount-class0-tray"}, Case{0, 3, nullptr}}) {
        SCOPED_TRACE(c.Style);
        Host h;
        h.H.SavedSizeClass = 0;
        h.Player.DrillInputMode = static_cast<std::int16_t>(c.Input);
        h.H.Session.TrayStyle = c.Style;
        frmcount w(h.H);
        w.resize(792, 568);
        w.show();
        w.Drills[3]->setChecked(true);
        w.Decks->setValue(6);
        w.DealSpeed->setValue(200);
        w.Resolution[3]->setChecked(true);
        bool looked = false;
        h.DuringWait = [&] {
            if (!w.Drill().Frame().QuestionOpen || looked) return;
            looked = true;
            const QRect area = w.DrillArea->rect();
            SCOPED_TRACE(::testing::Message() << "window " << w.width() << "x" << w.height() << " area "
                                              << area.width() << "x" << area.height());
            const QRect frame = w.Tray->geometry();
            const QRect dest = w.Tray->destpic()->geometry();
            const DrillTrayLayout& layout = w.Tray->Layout();
            if (c.Style == kDrawnTrayStyle) {
                EXPECT_EQ(frame, QRect(layout.picBox.Left, layout.picBox.Top, 298, 448));
                EXPECT_EQ(dest, QRect(layout.destpic.Left, layout.destpic.Top, 293, 448 - layout.Top));
                // Six decks fitted, no top: the frame is centred on the area's height, 5 rows lower.
                EXPECT_EQ(frame.top(), (area.height() - 448) / 2 + 5);
                EXPECT_EQ(dest.top(), frame.top() + 1 + layout.Top);
                EXPECT_EQ(dest.left(), frame.left() + 1);
            } else {
                EXPECT_EQ(dest.size(), QSize(260, 351));
                EXPECT_EQ(dest.topLeft(), frame.topLeft() + QPoint(2, 2));
            }
            EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width();
            EXPECT_TRUE(area.contains(dest));
            for (QWidget* other : {static_cast<QWidget*>(w.BigFrame), static_cast<QWidget*>(w.Cards),
                                   static_cast<QWidget*>(w.PadPanel), static_cast<QWidget*>(w.AnswerBox)}) {
                if (!other->isVisible()) continue;
                const QRect g = other->geometry();
                EXPECT_FALSE(g.intersects(frame))
                    << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
                EXPECT_TRUE(area.contains(g))
                    << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            }
            const QImage shown = w.Tray->Shown();
            ASSERT_EQ(shown.size(), dest.size());
            const QImage screen = w.DrillArea->grab().toImage();
            const int cx = dest.width() / 2;
            const int cy = dest.height() / 2;
            for (const QPoint at :
                 {QPoint(cx, 3), QPoint(cx, cy), QPoint(cx, dest.height() - 4), QPoint(3, cy),
                  QPoint(dest.width() - 4, cy), QPoint(dest.width() - 4, dest.height() - 4)})
                EXPECT_EQ(screen.pixel(dest.topLeft() + at), shown.pixel(at)) << at.x() << "," << at.y();
            if (c.Shot) test::SaveScreenshot(w, c.Shot);
            w.Drill().Frame().Close();
        };
        w.Launch->click();
        EXPECT_TRUE(looked);
    }
}

// A new player's tray look holds the "Hand Held" bit; the counting drills still show the tray, so a
// one- or two-deck Quick Count fills a tray of eight decks: the drawn style draws the tray, not the
// holder, and no photo style runs out of pictures on the way.
TEST(frmcountTray, ANewPlayersLookShowsTheTrayForOneOrTwoDecks) {
    const std::pair<int, int> cases[] = {{1, 2}, {2, 1}, {3, 1}, {kDrawnTrayStyle, 2}, {kDrawnTrayStyle, 1}};
    for (const auto& [style, decks] : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << style << ", " << decks << " decks");
        Host h;
        ASSERT_EQ(h.Player.TrayLookBits, 1353);
        h.H.Session.TrayStyle = style;
        frmcount w(h.H);
        w.resize(1200, 760);
        w.show();
        w.Drills[0]->setChecked(true);  // Quick Count: the whole shoe, no question
        w.Decks->setValue(decks);
        w.DealSpeed->setValue(200);
        w.Launch->click();
        EXPECT_EQ(w.Drill().CardsLeft(), 0);
        EXPECT_TRUE(w.Tray->Layout().Look[kTrayFlag]);
        EXPECT_FALSE(w.Tray->Layout().Look[kHandHeld]);
        EXPECT_TRUE(w.Tray->Layout().TrayForm);
        EXPECT_EQ(w.Tray->Layout().CapacityDecks, 8);
        EXPECT_EQ(h.H.Session.TrayStyle, style);
        EXPECT_TRUE(h.Notices.empty()) << h.Notices.front().toStdString();
    }
}

// A drawn tray above six decks is drawn 1 thick, and the player's thickness becomes 1 with it; six
// decks or a photo style keep the player's thickness.
TEST(frmcountTray, ADrawnTrayAboveSixDecksSetsThePlayersThicknessToOne) {
    struct Case {
        int Style;
        int Decks;
        float Thickness;  // the player's afterwards
    };
    const Case cases[] = {{kDrawnTrayStyle, 7, 1.0F}, {kDrawnTrayStyle, 6, 1.1F}, {0, 8, 1.1F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.Style << ", " << c.Decks << " decks");
        Host h;
        h.Player.TrayThickness = 1.1F;
        h.H.Session.TrayStyle = c.Style;
        frmcount w(h.H);
        w.resize(1200, 760);
        w.show();
        w.Drills[0]->setChecked(true);
        w.Decks->setValue(c.Decks);
        w.DealSpeed->setValue(200);
        w.Launch->click();
        EXPECT_FLOAT_EQ(h.Player.TrayThickness, c.Thickness);
    }
}

// The drawn tray at the places its steps name.
TEST(DrillTrayPicture, DrawnTrayPixels) {
    Host h;
    DrillTrayPicture picture(h.Data.Path(), h.H.ProgramFolder, {});
    DrillTrayInputs in;
    in.CountDecks = 8;
    in.TrayStyle = kDrawnTrayStyle;
    in.LookBits = (1 << 7) | (1 << 5);  // "Three-Sided", "Top" "Solid"
    const DrillTrayLayout layout = SetDrillTrayLayout(in);
    ASSERT_EQ(layout.Top, 0);
    ASSERT_TRUE(layout.Look[kThreeSided] && layout.Look[kTopSolid] && layout.Look[kMaterialSolid]);
    ASSERT_TRUE(picture.DrawDrawn(layout, 50, 100, false));
    const QImage full = picture.backpic;
    test::SaveImage(full, "drills/drilltray-three-sided-solid-top");
    const RealTray& pieces = picture.Pieces();
    // The third side: the back wall's upper part, copied from (2, 3) to (176, 0).
    for (int y : {20, 100, 160})  // the top card covers it from row F + 6 - S = 173
        EXPECT_EQ(full.pixel(230, y), pieces.bigpicd.pixel(2 + 54, 3 + y)) << y;
    // The solid top: the lid's picture inside its mask.
    EXPECT_EQ(full.pixel(120, 60), pieces.bigpicj.pixel(122, 308));
    // The stack's top row: F = 3.17 x 50 + 9 = 167.5, even 168; the card's first row is F + 6 - S.
    const int top = 168 + 6 - 1;
    picture.State.FillLevel = -1;
    ASSERT_TRUE(picture.DrawDrawn(layout, 96.875, 0, false));
    const QImage empty = picture.backpic;
    EXPECT_EQ(empty.pixel(150, top + 10), qRgb(0, 255, 255));  // the empty tray's floor
    EXPECT_NE(full.pixel(150, top + 10), qRgb(0, 255, 255));   // the top card lies there
    EXPECT_EQ(full.pixel(150, top - 3), qRgb(0, 255, 255));    // and nothing above it
}

TEST(DrillTrayPicture, HolderLevels) {
    Host h;
    DrillTrayPicture picture(h.Data.Path(), h.H.ProgramFolder, {});
    DrillTrayLayout holder;
    holder.TrayForm = false;
    ASSERT_TRUE(picture.DrawDrawn(holder, 96.875, 0, true));
    test::SaveImage(picture.backpic, "drills/drilltray-holder");
    EXPECT_EQ(picture.State.FillLevel, 101);
    EXPECT_EQ(picture.backpic.size(), QSize(285, 228));
    EXPECT_FALSE(picture.DrawDrawn(holder, 96.875, 0, true));  // the same level: nothing drawn
    ASSERT_TRUE(picture.DrawDrawn(holder, 30, 0, true));
    EXPECT_EQ(picture.State.FillLevel, 23 + 24);
}

}  // namespace
}  // namespace ovanta
