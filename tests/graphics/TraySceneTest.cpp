/*
 * Draws the shoe and the card tray from picture files and saves the results as PNG sheets, with a
 * few pixel and size checks on the way. Each drawing starts from a fresh felt table and a ShoeTray
 * set up for one size class; the card counts then drive the drawing calls, and the result is
 * cropped or taken whole into a list that SaveSheet joins. The tests cover the classic tray with
 * its gauge, the photographed tray and shoe, and the Head-On tray. Two environment variables name
 * the input and output folders.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "graphics/RasterOp.h"
#include "graphics/ShoeTray.h"

namespace ovanta {
namespace {

// Renders the shoe and the tray at several fills in each look and size class, from the generated
// pictures, for a person to look at; each sheet holds one crop per fill, left to right.

std::filesystem::path TrayAssets() {
    // Without the variable the pictures are looked for in the current folder.
    const char* dir = std::getenv("OVANTA_ASSETS");
    return dir != nullptr ? dir : ".";
}

// Creates the folder and any missing parents; a folder already there is no error, so it can run
// again for every sheet.
std::filesystem::path OutputFolder() {
    const char* out = std::getenv("OVANTA_TEST_OUTPUT");
    const std::filesystem::path folder = std::filesystem::path(out != nullptr ? out : ".") / "graphics";
    std::filesystem::create_directories(folder);
    return folder;
}

// The checks compare pixels with this value exactly. qRgb sets full alpha, which is also what
// pixel() returns for an RGB32 image.
const QRgb kTrayFelt = qRgb(16, 96, 40);

// Scale is Width / 640, for example 1024 / 640 = 1.6. SizeClass has to be given separately,
// because the same width goes with different classes in different tests.
struct Table {
    int SizeClass;
    int Width;
    int Height;
    double Scale;
};

// Gives the background and the visible table the same felt. The two images share their pixels
// until one is drawn on, when Qt gives that one its own copy, so drawing on frmtableX leaves
// theback plain.
TableSurfaces NewTable(const Table& c) {
    TableSurfaces t;
    t.TableWidth = c.Width;
    t.TableHeight = c.Height;
    t.theback = QImage(c.Width, c.Height, QImage::Format_RGB32);
    t.theback.fill(kTrayFelt);
    t.frmtableX = t.theback;
    t.cardarea = NewBitmap(200, 240);
    return t;
}

// Cards gone to the tray at each fill, for a six-deck shoe.
const int kFills[] = {0, 3, 60, 156, 250, 311};

// Needs at least one crop: with none the sheet would be 0 wide, which makes a null image that
// cannot be saved. Every crop adds 6 columns of white after it, the last one too, and the tallest
// sets the height.
void SaveSheet(const std::vector<QImage>& crops, const std::string& name) {
    int w = 0;
    int h = 0;
    for (const QImage& c : crops) {
        w += c.width() + 6;
        h = std::max(h, c.height());
    }
    QImage sheet(w, h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (const QImage& c : crops) {
        p.drawImage(x, 0, c);
        x += c.width() + 6;
    }
    // The painter must let go of the image before it is saved.
    p.end();
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // carries on with its next sheet.
    ASSERT_TRUE(sheet.save(QString::fromStdString((OutputFolder() / name).string())));
}

TEST(TraySceneTest, ClassicTrayAndGauge) {
    const Table tables[] = {{0, 640, 440, 1.0}, {1, 800, 550, 1.25}, {2, 1024, 704, 1.6}};
    for (const Table& c : tables) {
        SCOPED_TRACE(c.SizeClass);
        PictureLoader data(TrayAssets(), nullptr);
        CardSetInputs in{c.SizeClass, c.Width, false, false, false, {}};
        const CardSetMetrics m = ComputeCardSetMetrics(in);
        // The class number is part of the file names, so class 1 loads set1c2m.bmp and set1am.bmp.
        const std::string digit = std::to_string(c.SizeClass);
        std::vector<QImage> crops;
        for (int gone : kFills) {
            TableSurfaces t = NewTable(c);
            // Both slots must be filled before the drawing below; the gauge bar is copied straight
            // out of PipDC.
            t.Slots[FaceDC] = data.Load("set" + digit + "c2m.bmp");
            t.Slots[PipDC] = data.Load("set" + digit + "am.bmp");
            ShoeTray s;
            s.SizeClass = c.SizeClass;
            s.LayoutScale = c.Scale;
            s.Box = ClassicTrayPlace(c.Scale, 0, c.Width);
            s.CardSize = m.CardSize;
            s.ChipWidth = m.ChipSize.Width;
            s.GaugeTextureTop = m.GaugeTextureTop;
            // The control bar as the deal control draws it, with a full gauge.
            const int barW = RoundToInt(160 * c.Scale);
            const int barH = RoundToInt(29 * c.Scale);
            t.cmdcont = NewBitmap(barW, barH);
            Blit(t.cmdcont, 0, 0, barW, barH, t.Slots[PipDC], 0, m.GaugeTextureTop, Rop::Copy);
            // At scale 1.6 the bar is 256 x 46, the border 5 and the margin 21. That puts the
            // right end at 256 - 21 = 235, the length at round(256 - 21 - 5 - 14.4) = 216 and the
            // height at 46 - 2 x 5 = 36.
            s.Gauge.Border = static_cast<std::int16_t>(RoundToInt(3 * c.Scale));
            s.Gauge.Margin = static_cast<std::int16_t>(RoundToInt(13 * c.Scale));
            s.Gauge.RightEnd = static_cast<std::int16_t>(barW - s.Gauge.Margin);
            s.Gauge.Length =
                static_cast<std::int16_t>(RoundToInt(barW - s.Gauge.Margin - s.Gauge.Border - 9 * c.Scale));
            s.Gauge.Height = static_cast<std::int16_t>(barH - 2 * s.Gauge.Border);
            ShoeCounts counts;
            counts.CardsDealt = gone;
            DrawTray(t, s, counts, data, 0);
            FillTray(t, s, counts, data, data, 0);
            FillShoe(t, s, counts, data, data);
            // The crop takes the bottom left of the table, 10 pixels more than the box each way,
            // and puts the gauge bar under it after a gap of 4 rows. Its width is that of the
            // wider part, so neither is cut off.
            const int cropH = s.Box.Limit + 10;
            QImage crop = NewBitmap(std::max(s.Box.Width + 10, barW), cropH + barH + 4);
            crop.fill(Qt::white);
            Blit(crop, 0, 0, s.Box.Width + 10, cropH, t.frmtableX, 0, c.Height - cropH, Rop::Copy);
            Blit(crop, 0, cropH + 4, barW, barH, t.cmdcont, 0, 0, Rop::Copy);
            // Fills 0 and 3 are left out of this check. The sample is taken in the middle column
            // of the box, 12 rows above the table's bottom edge.
            if (gone >= 60) {
                // Cards in the tray show above the empty box's floor.
                EXPECT_NE(t.frmtableX.pixel(s.Box.Left + s.Box.Width / 2, c.Height - 12), kTrayFelt);
            }
            crops.push_back(crop);
        }
        SaveSheet(crops, "tray-classic-class" + std::to_string(c.SizeClass) + ".png");
        EXPECT_FALSE(data.IsMissing("set" + digit + "d.bmp"));
    }
}

TEST(TraySceneTest, UltraRealPhotos) {
    const Table tables[] = {{1, 800, 550, 1.25}, {2, 1024, 704, 1.6}, {3, 1280, 880, 2.0}};
    for (const Table& c : tables) {
        SCOPED_TRACE(c.SizeClass);
        PictureLoader program(TrayAssets(), nullptr);
        // Classes 2 and 3 share one tray rectangle, while the shoe has its own in each class. The
        // shoe rectangles run slightly past the table's right edge: in class 1, 573 + 229 = 802 on
        // a table 800 wide.
        const QRect trayRect = c.SizeClass == 1 ? QRect(66, 2, 109, 151) : QRect(84, 2, 140, 193);
        const QRect shoeRect = c.SizeClass == 1   ? QRect(573, 8, 229, 144)
                               : c.SizeClass == 2 ? QRect(734, 10, 293, 184)
                                                  : QRect(918, 12, 366, 230);
        // The fills stay the same for both shoes, so with eight decks the last one still leaves
        // 416 - 311 = 105 cards, where six decks leave one.
        for (int decks : {6, 8}) {
            std::vector<QImage> crops;
            for (int gone : kFills) {
                TableSurfaces t = NewTable(c);
                // The masks belong to the surfaces, which are new for each fill, so they are
                // loaded again each time before anything is drawn.
                LoadPhotoMasks(t, program, c.SizeClass);
                ShoeTray s;
                s.SizeClass = c.SizeClass;
                s.LayoutScale = c.Scale;
                s.Options.UltraReal = true;
                // No message is asked for: without the file the shifts read as 0 and the photos
                // are still drawn.
                s.Adjust = LoadTrayAdjustTable(TrayAssets());
                ShoeCounts counts;
                counts.Decks = decks;
                counts.DecksInPlay = decks;
                counts.CardsDealt = gone;
                FillTray(t, s, counts, program, program, 0);
                FillShoe(t, s, counts, program, program);
                // The tray above the shoe.
                QImage crop = NewBitmap(shoeRect.width(), trayRect.height() + shoeRect.height() + 6);
                crop.fill(Qt::white);
                Blit(crop, 0, 0, trayRect.width(), trayRect.height(), t.frmtableX, trayRect.x(), trayRect.y(),
                     Rop::Copy);
                Blit(crop, 0, trayRect.height() + 6, shoeRect.width(), shoeRect.height(), t.frmtableX,
                     shoeRect.x(), shoeRect.y(), Rop::Copy);
                // The felt outside the objects' masks is untouched.
                EXPECT_EQ(t.frmtableX.pixel(trayRect.topLeft()), kTrayFelt);
                // The rectangle's right edge lies beyond the table, so the column is held to the
                // last one that exists: 799 instead of 801 in class 1.
                EXPECT_EQ(t.frmtableX.pixel(std::min(shoeRect.right(), c.Width - 1), shoeRect.top()),
                          kTrayFelt);
                crops.push_back(crop);
            }
            SaveSheet(crops, "tray-ultrareal-class" + std::to_string(c.SizeClass) + "-" +
                                 std::to_string(decks) + "decks.png");
        }
    }
}

// Packs the flags in reverse order: kFitDecksExactly takes bit 0 and flag 0 the highest bit. A
// flag above kFitDecksExactly would give a negative shift, which is undefined. Naming a flag twice
// does no harm.
int LookBits(std::initializer_list<int> flags) {
    int bits = 0;
    for (int f : flags)
        bits |= 1 << (kFitDecksExactly - f);
    return bits;
}

TEST(TraySceneTest, HeadOnRealTray) {
    struct Look {
        const char* Name;
        int Bits;
    };
    const Look looks[] = {
        {"solid", LookBits({kMaterialSolid, kTwoSided, kTopNone})},
        {"translucent-top", LookBits({kMaterialTranslucent, kThreeSided, kTopTranslucent})},
        {"solid-top-fullheight", LookBits({kMaterialSolid, kThreeSided, kTopSolid, kFullHeight})},
    };
    // Each width goes with one size class higher here than in the tests above: 800 is class 2 and
    // 1024 is class 3.
    const Table tables[] = {{2, 800, 550, 1.25}, {3, 1024, 704, 1.6}};
    for (const Table& c : tables) {
        for (const Look& look : looks) {
            SCOPED_TRACE(look.Name);
            PictureLoader data(TrayAssets(), nullptr);
            std::vector<QImage> crops;
            for (int gone : kFills) {
                TableSurfaces t = NewTable(c);
                ShoeTray s;
                s.SizeClass = c.SizeClass;
                s.Options.HeadOn = true;
                RealTrayLayoutInputs in;
                in.LookBits = look.Bits;
                // The layout depends on the width as well as the look: on a table 800 wide, full
                // height with few decks comes down to six decks high.
                in.TableWidth = c.Width;
                // The layout is set first, since LoadTrayInside works on the same s.Real, and both
                // loads come before the drawing.
                SetRealTrayLayout(s.Real, LayOutRealTray(in));
                LoadTrayFill(t, data);
                LoadTrayInside(s.Real, data);
                ShoeCounts counts;
                // The tray is drawn with no cards dealt and then filled to the wanted count, so
                // FillTray has to bring the picture up to date from an empty tray.
                counts.CardsDealt = 0;
                DrawTray(t, s, counts, data, 0);
                counts.CardsDealt = gone;
                FillTray(t, s, counts, data, data, 0);
                ASSERT_FALSE(t.destpic.isNull());
                EXPECT_EQ(t.destpic.height(), s.Real.Layout.PictureHeight);
                // The tray's own picture goes on the sheet whole, so no table crop is needed.
                crops.push_back(t.destpic);
            }
            SaveSheet(crops,
                      std::string("tray-headon-") + look.Name + "-" + std::to_string(c.Width) + ".png");
            EXPECT_FALSE(data.IsMissing("set9f.bmp"));
            EXPECT_FALSE(data.IsMissing("set9n.bmp"));
        }
    }
}

TEST(TraySceneTest, HeadOnStackedEdgesInThePlayersEdgeColour) {
    // Green edges show where the stack's top is; the default red leaves no green in the tray.
    const auto greenPixels = [](const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // Green must lead both other channels by more than 60. ColorRef(0, 160, 0) counts;
                // the felt colour (16, 96, 40) does not, as 96 is not above 40 + 60.
                n += qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60 ? 1 : 0;
            }
        return n;
    };
    PictureLoader data(TrayAssets(), nullptr);
    std::vector<QImage> crops;
    // The red pass is the control: its count of 0 shows that the green found in the second pass
    // comes from the edge colour and not from the tray's pictures.
    for (const std::uint32_t edge : {ColorRef(255, 0, 0), ColorRef(0, 160, 0)}) {
        TableSurfaces t = NewTable({3, 1024, 704, 1.6});
        ShoeTray s;
        s.SizeClass = 3;
        s.Options.HeadOn = true;
        RealTrayLayoutInputs in;
        in.LookBits = LookBits({kMaterialSolid, kTwoSided, kTopNone});
        in.CardEdgeColor = edge;
        SetRealTrayLayout(s.Real, LayOutRealTray(in));
        LoadTrayFill(t, data);
        LoadTrayInside(s.Real, data);
        ShoeCounts counts;
        // Three decks of 52, enough for a stack with many edges showing. DrawTray is not called
        // here, so FillTray alone must produce destpic.
        counts.CardsDealt = 156;
        FillTray(t, s, counts, data, data, 0);
        ASSERT_FALSE(t.destpic.isNull());
        if (edge == ColorRef(255, 0, 0))
            EXPECT_EQ(greenPixels(t.destpic), 0);
        else
            EXPECT_GT(greenPixels(t.destpic), 500);
        crops.push_back(t.destpic);
    }
    SaveSheet(crops, "tray-headon-edge-colours.png");
}

}  // namespace
}  // namespace ovanta
