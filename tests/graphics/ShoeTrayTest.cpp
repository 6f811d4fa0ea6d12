/*
 * Checks the shoe gauge, the shoe and tray photos, the Head-On tray and the classic tray box.
 * Small fixtures hold the surfaces, a ShoeTray and the ShoeCounts. A test changes the counts,
 * calls FillShoe, FillTray or DrawTray, and reads back pixels or what the ShoeTray remembers as
 * shown. That memory lasts from call to call and can make a later fill draw nothing, so the order
 * of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "graphics/RasterOp.h"
#include "graphics/ShoeTray.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

std::filesystem::path Assets() {
    const char* dir = std::getenv("OVANTA_ASSETS");
    return dir != nullptr ? dir : ".";
}

// A plain table in one known colour. Later checks take a pixel that still has this colour as one
// where nothing was drawn.
QImage Felt(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(16, 96, 40));
    return img;
}

TEST(AlignPhoto, ShiftsByOnePixelCopiesInEachDirection) {
    QImage photo(6, 4, QImage::Format_RGB32);
    photo.fill(Qt::black);
    photo.setPixel(2, 1, qRgb(255, 255, 255));
    struct Case {
        int H;
        int V;
        QPoint Expected;
    };
    // The white pixel starts at (2, 1). Positive values move the photo left and up, negative ones
    // right and down: H = -2 takes it to (4, 1), V = 1 to (2, 0).
    const Case cases[] = {{-2, 0, {4, 1}}, {0, 0, {2, 1}}, {1, 0, {1, 1}}, {0, -1, {2, 2}}, {0, 1, {2, 0}}};
    for (const Case& c : cases) {
        QImage p = photo.copy();
        AlignPhoto(p, c.H, c.V);
        // The mask drops the alpha byte, which an RGB32 image reports as 255.
        EXPECT_EQ(p.pixel(c.Expected) & 0xffffff, 0xffffffU) << c.H << "," << c.V;
    }
}

TEST(CardsGoneToTray, OnlyCardsOfSeatsWithABoxStayOnTheTable) {
    std::vector<std::int16_t> codes(500);
    // The codes are indexed by card slot, 60 slots to a seat, and 0 means no card.
    codes[60] = 5;   // seat 1
    codes[61] = 7;   // seat 1
    codes[120] = 9;  // seat 2, whose box is empty
    ShoeCounts c;
    c.CardsDealt = 20;
    c.HandCardCodes = codes;
    SeatBox seats;
    seats.Grow(1, {10, 10, 50, 70});
    // 20 dealt less the two cards of seat 1 leaves 18. Seat 2's card counts as gone because that
    // seat has no box.
    EXPECT_EQ(CardsGoneToTray(c, seats, false), 18);
    EXPECT_EQ(CardsGoneToTray(c, seats, true), 0);
    c.CardsDealt = 1;  // a single card dealt is the burn card
    EXPECT_EQ(CardsGoneToTray(c, seats, false), 1);
    // With nothing dealt the answer stays 0 and does not go negative, though three cards now lie
    // at seat 1.
    c.CardsDealt = 0;
    codes[62] = 3;
    EXPECT_EQ(CardsGoneToTray(c, seats, false), 0);
}

// A shoe gauge on a 200 x 36 control bar, for six decks with the cut at 75 %. It counts the
// redraws of the bar and keeps the last cut-card flag it was given.
struct Gauge {
    TableSurfaces t;
    ShoeTray s;
    ShoeCounts c;
    int barRedraws = 0;
    bool cutShown = false;

    Gauge() {
        t.theback = Felt(800, 550);
        t.frmtableX = t.theback;
        t.cmdcont = QImage(200, 36, QImage::Format_RGB32);
        t.cmdcont.fill(Qt::gray);
        t.Slots[PipDC] = QImage(600, 600, QImage::Format_RGB32);
        t.Slots[PipDC].fill(Qt::white);
        s.LayoutScale = 1.25;
        // The cards run right from x 16, or left from x 184 when DealerSide is 1, and 160 is the
        // gauge's full length.
        s.Gauge = {16, 4, 184, 160, 28};
        s.CutLineColor = qRgb(255, 0, 0);
        // The callback holds the address of this Gauge, so a copied or moved Gauge would still
        // report to the old one.
        s.DrawControlBar = [this](bool cutCardDue) {
            ++barRedraws;
            cutShown = cutCardDue;
        };
        c.DecksInPlay = 6;
        c.ShoePenetration = 75;
    }
};

TEST(FillShoe, GaugeFollowsTheCardsAndMarksTheCut) {
    Gauge g;
    g.c.CardsDealt = 0;
    PictureLoader none(Assets(), nullptr);
    FillShoe(g.t, g.s, g.c, none, none);
    // 234 cards to the cut of 312, the gauge's 160 pixels standing for 416 cards.
    EXPECT_EQ(g.s.ShoeGaugeLast, 2 * 45);
    // The whole shoe reaches further than the cut: 312 x 160 / 416 = 120 pixels, against 234 x 160
    // / 416 = 90.
    EXPECT_EQ(g.s.ShoeGaugeEnd, 2 * 60);
    EXPECT_EQ(g.t.cmdcont.pixel(90 + 16 - 1, 10), qRgb(255, 0, 0));
    // No change of the cut point draws nothing; a fall of under 10 pixels keeps the end's lag.
    g.t.cmdcont.fill(Qt::gray);
    FillShoe(g.t, g.s, g.c, none, none);
    EXPECT_EQ(g.t.cmdcont.pixel(90 + 16 - 1, 10), QColor(Qt::gray).rgb());
    g.c.CardsDealt = 10;
    FillShoe(g.t, g.s, g.c, none, none);
    // 224 cards are left to the cut: 224 x 160 / 416 = 86.15, shown as 86.
    EXPECT_EQ(g.s.ShoeGaugeLast, 86);
    EXPECT_EQ(g.s.ShoeGaugeEnd, g.s.ShoeGaugeLast + 120 - 90);
    EXPECT_EQ(g.barRedraws, 0);
}

TEST(FillShoe, AShoeDueForShufflingShowsFull) {
    // Both counts are far beyond the 312 cards of the shoe. Subtracting them would give a negative
    // length, yet the gauge must show the same 90 and 120 as an undealt shoe.
    for (int dealt : {10000, 9500}) {
        Gauge g;
        g.c.CardsDealt = dealt;
        g.c.CutCardArmed = true;
        PictureLoader none(Assets(), nullptr);
        FillShoe(g.t, g.s, g.c, none, none);
        EXPECT_EQ(g.s.ShoeGaugeLast, 2 * 45) << dealt;
        EXPECT_EQ(g.s.ShoeGaugeEnd, 2 * 60) << dealt;
        EXPECT_EQ(g.t.cmdcont.pixel(90 + 16 - 1, 10), qRgb(255, 0, 0)) << dealt;
        EXPECT_EQ(g.barRedraws, 0);
    }
}

TEST(FillShoe, CardEdgesForTheCardsLeftAndTheEmptyTroughForTheDealtPart) {
    // The pip sheet's pieces in colours of their own: the front piece beside the full bar, the
    // empty bar from x 2 and the card edges ending at 9 x (chip width + 1) on the row below.
    const QRgb front = qRgb(255, 0, 255);
    const QRgb empty = qRgb(0, 255, 0);
    const QRgb edges = qRgb(0, 0, 255);
    for (int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        Gauge g;
        g.s.DealerSide = side;
        // Makes the card edges end at 9 x 42 = 378 on the sheet, inside the 400 columns coloured
        // below.
        g.s.ChipWidth = 41;
        QImage& sheet = g.t.Slots[PipDC];
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x)
                sheet.setPixel(x, y, y < 38 ? (x >= 202 ? front : qRgb(9, 9, 9)) : (x < 200 ? empty : edges));
        g.c.CardsDealt = 0;  // six decks: e = 120 of the 160 pixels, the cut 90 in
        PictureLoader none(Assets(), nullptr);
        FillShoe(g.t, g.s, g.c, none, none);
        const QImage& bar = g.t.cmdcont;
        if (side == 1) {
            // The cards lie against the right end; the front piece faces the dealt part.
            EXPECT_EQ(bar.pixel(100, 10), edges);
            // The 120 pixels of cards reach from 64 to 183, so 55 falls on the front piece and 20
            // on the empty trough.
            EXPECT_EQ(bar.pixel(183, 10), edges);
            EXPECT_EQ(bar.pixel(55, 10), front);
            EXPECT_EQ(bar.pixel(20, 10), empty);
            EXPECT_EQ(bar.pixel(184 - 1 - 90, 10), qRgb(255, 0, 0));
        } else {
            // Here the cards end near x 135, so 130 is still card edges, 140 is the front piece
            // and 170 the empty trough.
            EXPECT_EQ(bar.pixel(15, 10), edges);
            EXPECT_EQ(bar.pixel(130, 10), edges);
            EXPECT_EQ(bar.pixel(140, 10), front);
            EXPECT_EQ(bar.pixel(170, 10), empty);
            EXPECT_EQ(bar.pixel(90 + 16 - 1, 10), qRgb(255, 0, 0));
        }
    }
}

// The gauge at several fills for each dealer side, from the generated pictures, for a person to
// look at.
TEST(FillShoe, RendersTheGaugeAtSeveralFills) {
    PictureLoader data(Assets(), nullptr);
    const QImage& sheet = data.Load("set1am.bmp");
    if (data.IsMissing("set1am.bmp")) GTEST_SKIP() << "no generated assets";
    const int fills[] = {0, 60, 120, 180, 234, 280, 312};
    // One column of 210 pixels for each dealer side and one row of 40 for each fill, which leaves
    // a white gap around the 200 x 36 bars.
    QImage sheetOut(3 * 210, static_cast<int>(std::size(fills)) * 40, QImage::Format_RGB32);
    sheetOut.fill(Qt::white);
    for (int side : {0, 1, 2}) {
        int row = 0;
        for (int dealt : fills) {
            Gauge g;
            g.t.Slots[PipDC] = sheet;
            g.s.DealerSide = side;
            g.s.ChipWidth = 41;
            g.s.GaugeTextureTop = 275;
            // The bar as the control-bar redraw leaves it: full, or empty with the dealer at the left.
            Blit(g.t.cmdcont, 0, 0, 200, 36, sheet, side == 1 ? 2 : 1, side == 1 ? 313 : 275, Rop::Copy);
            // No gauge length is -1, so the fill can't take the gauge for unchanged and skip the
            // drawing.
            g.s.ShoeGaugeLast = -1;
            g.c.CardsDealt = dealt;
            FillShoe(g.t, g.s, g.c, data, data);
            Blit(sheetOut, side * 210, row * 40, 200, 36, g.t.cmdcont, 0, 0, Rop::Copy);
            ++row;
        }
    }
    const char* out = std::getenv("OVANTA_TEST_OUTPUT");
    const auto folder = std::filesystem::path(out != nullptr ? out : ".") / "graphics";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sheetOut.save(QString::fromStdString((folder / "shoe-gauge.png").string())));
}

TEST(FillShoe, CutMomentRedrawsTheBarAndSuppressShoeDrawsNothing) {
    Gauge g;
    // 75 % of 312 cards is 234, so this count stands exactly at the cut.
    g.c.CardsDealt = 234;
    g.c.CutCardArmed = true;
    PictureLoader none(Assets(), nullptr);
    FillShoe(g.t, g.s, g.c, none, none);
    EXPECT_EQ(g.barRedraws, 1);
    EXPECT_TRUE(g.cutShown);
    // Past the cut the bar is redrawn without it.
    g.c.CardsDealt = 240;
    g.c.CutCardOut = 1;
    FillShoe(g.t, g.s, g.c, none, none);
    EXPECT_EQ(g.barRedraws, 2);
    EXPECT_FALSE(g.cutShown);
    g.s.Options.SuppressShoe = true;
    // A marker no drawing would leave behind: if it survives the call, the gauge was not touched.
    g.s.ShoeGaugeLast = -5;
    FillShoe(g.t, g.s, g.c, none, none);
    EXPECT_EQ(g.s.ShoeGaugeLast, -5);
}

// A size class 2 table with the Ultra-Real photos, whose masks are loaded once the surfaces and
// options are set.
struct PhotoTable {
    TableSurfaces t;
    ShoeTray s;
    ShoeCounts c;
    std::vector<std::int16_t> codes = std::vector<std::int16_t>(500);
    PictureLoader program{Assets(), nullptr};

    PhotoTable() {
        t.theback = Felt(1024, 704);
        t.frmtableX = t.theback;
        s.SizeClass = 2;
        s.Options.UltraReal = true;
        // Tests write to codes after this line and expect the next fill to see it, so
        // HandCardCodes has to refer to this vector. A copied PhotoTable would still refer to the
        // first one's codes.
        c.HandCardCodes = codes;
        LoadPhotoMasks(t, program, 2);
    }
};

TEST(FillTray, UltraRealPicksThePhotoByCardsGone) {
    PhotoTable p;
    struct Case {
        int Decks;
        int Gone;
        int Photo;
    };
    // The photo depends on the decks as well as on the cards gone: 3 cards give 486 with eight
    // decks but 597 with six. A count of 10000 shows the same photo as an empty tray.
    const Case cases[] = {{8, 0, 485}, {8, 3, 486}, {6, 3, 597}, {6, 4, 596}, {8, 10000, 485}};
    for (const Case& k : cases) {
        p.c.Decks = k.Decks;
        p.c.CardsDealt = k.Gone;
        FillTray(p.t, p.s, p.c, p.program, p.program, 0);
        EXPECT_EQ(p.s.TrayPicShown, k.Photo) << k.Gone;
    }
    EXPECT_FALSE(p.program.IsMissing("st485.bmp"));
    // The felt stays where the mask keeps it: the photo rectangle's corner.
    EXPECT_EQ(p.t.frmtableX.pixel(84, 2), qRgb(16, 96, 40));
    // Near the middle of the photo the mask lets the picture through.
    EXPECT_NE(p.t.frmtableX.pixel(84 + 70, 2 + 96), qRgb(16, 96, 40));
}

TEST(FillTray, MissingMasksLeaveTheFeltAlone) {
    // Without the mask files (and the photos) the tray must not darken the felt with the loader's
    // grey placeholders.
    const testing::TempFolder empty;
    PhotoTable p;
    PictureLoader none{empty.Path(), nullptr};
    // The constructor has already loaded the real masks, so this call must put them out of use for
    // the felt to stay as it was.
    LoadPhotoMasks(p.t, none, 2);
    p.c.Decks = 6;
    p.c.CardsDealt = 40;
    FillTray(p.t, p.s, p.c, none, none, 0);
    for (const QPoint at : {QPoint(84, 2), QPoint(84 + 30, 2 + 30), QPoint(84 + 139, 2 + 192)})
        EXPECT_EQ(p.t.frmtableX.pixel(at), qRgb(16, 96, 40)) << at.x() << "," << at.y();
}

TEST(FillShoe, UltraRealRedrawsTheCardsOverTheShoe) {
    PhotoTable p;
    std::vector<int> redrawn;
    p.s.RedrawCard = [&redrawn](int slot) { redrawn.push_back(slot); };
    p.codes[187] = 4;
    p.codes[125] = 30;
    p.codes[130] = 12;  // not over the shoe
    p.c.Decks = 6;
    p.c.CardsDealt = 0;
    FillShoe(p.t, p.s, p.c, p.program, p.program);
    EXPECT_EQ(p.s.ShoePicShown, 501);
    // The comparison fixes the order too: slot 187 is redrawn before 125, and a later card paints
    // over an earlier one where they meet.
    EXPECT_EQ(redrawn, (std::vector<int>{187, 125}));
    p.c.CardsDealt = 311;  // one card left
    FillShoe(p.t, p.s, p.c, p.program, p.program);
    EXPECT_EQ(p.s.ShoePicShown, 548);
}

// A six-deck Head-On table. The tray's layout is set before LoadTrayInside, which works on the
// same s.Real.
struct HeadOnTable {
    TableSurfaces t;
    ShoeTray s;
    ShoeCounts c;
    std::vector<std::int16_t> codes = std::vector<std::int16_t>(500);
    PictureLoader data{Assets(), nullptr};

    HeadOnTable() {
        s.Options.HeadOn = true;
        c.HandCardCodes = codes;
        c.DecksInPlay = 6;
        c.Decks = 6;
        RealTrayLayoutInputs in;
        in.LookBits = 0;
        in.TableWidth = 1024;
        SetRealTrayLayout(s.Real, LayOutRealTray(in));
        LoadTrayFill(t, data);
        LoadTrayInside(s.Real, data);
    }
};

TEST(FillTray, HeadOnDrawsOnceForOneHeightAndSkipsTheLastCardButOne) {
    HeadOnTable h;
    h.c.CardsDealt = 0;
    DrawTray(h.t, h.s, h.c, h.data, 0);
    EXPECT_EQ(h.s.Real.TrayFillShown, 326);
    EXPECT_EQ(h.t.destpic.width(), 293);
    EXPECT_EQ(h.t.destpic.height(), h.s.Real.Layout.PictureHeight);

    // 104 cards are a quarter of 416, which leaves the tray 75 % empty.
    h.c.CardsDealt = 104;
    FillTray(h.t, h.s, h.c, h.data, h.data, 0);
    EXPECT_EQ(h.s.Real.TrayFillShown, 244);  // 75 % empty: 75 x 3.26, made even
    // Emptied so that it shows whether the next call draws: with the height unchanged it must stay
    // null.
    h.t.destpic = QImage();
    FillTray(h.t, h.s, h.c, h.data, h.data, 0);
    EXPECT_TRUE(h.t.destpic.isNull());

    h.c.CardsDealt = 311;  // every card but one in the tray
    FillTray(h.t, h.s, h.c, h.data, h.data, 0);
    // 311 of 416 cards would leave about a quarter of the tray empty, so a height still at 244
    // shows that this count was skipped.
    EXPECT_EQ(h.s.Real.TrayFillShown, 244);
}

TEST(DrawTray, ClassicBoxFromTheTrayBitmap) {
    TableSurfaces t;
    t.TableWidth = 800;
    t.TableHeight = 550;
    t.theback = Felt(800, 550);
    t.frmtableX = t.theback;
    ShoeTray s;
    s.SizeClass = 1;
    s.LayoutScale = 1.25;
    s.Box = ClassicTrayPlace(1.25, 0, 800);
    ShoeCounts c;
    c.Decks = 6;
    PictureLoader data(Assets(), nullptr);
    DrawTray(t, s, c, data, 3);
    EXPECT_TRUE(t.TrayLoaded);
    EXPECT_EQ(s.Box.Fill, 84);  // 6 x 12.5 + 8.75, rounded
    // The box stands 2 pixels above the table's lower edge, so its top follows from the fill
    // height.
    EXPECT_EQ(s.Box.Top, 550 - 84 - 2);
    EXPECT_NE(t.theback.pixel(s.Box.Left + 1, s.Box.Top + 20), qRgb(16, 96, 40));
    EXPECT_EQ(t.frmtableX.pixel(s.Box.Left + 1, s.Box.Top + 20), qRgb(16, 96, 40));  // mode 3
}

}  // namespace
}  // namespace ovanta
