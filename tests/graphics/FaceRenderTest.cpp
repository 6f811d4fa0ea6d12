#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "graphics/CardFace.h"
#include "graphics/CardPut.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {
namespace {

struct SizeCase {
    int SizeClass;
    int Width;
    bool UltraReal;
    PixelSize Card;
};

constexpr SizeCase kSizes[] = {{0, 640, false, {67, 92}},    {1, 800, false, {84, 115}},
                               {2, 1024, false, {107, 147}}, {3, 1280, false, {107, 147}},
                               {1, 800, true, {78, 80}},     {2, 1024, true, {100, 103}},
                               {3, 1280, true, {125, 129}}};

std::filesystem::path FaceAssetFolder() {
    const char* a = std::getenv("OVANTA_ASSETS");
    return a != nullptr ? a : "assets";
}

std::filesystem::path OutputFolder() {
    const char* out = std::getenv("OVANTA_TEST_OUTPUT");
    auto folder = std::filesystem::path(out != nullptr ? out : ".") / "graphics";
    std::filesystem::create_directories(folder);
    return folder;
}

// A table surface with the sprites of one size built from the generated pictures.
struct FaceTable {
    TableSurfaces T;
    PictureLoader Pictures;
    CardFaceLayout Layout;

    explicit FaceTable(const SizeCase& c, int surfaceW, int surfaceH) : Pictures(FaceAssetFolder(), nullptr) {
        T.TableWidth = surfaceW;
        T.TableHeight = surfaceH;
        T.theback = QImage(surfaceW, surfaceH, QImage::Format_RGB32);
        T.theback.fill(QColor(16, 96, 40));
        T.frmtableX = T.theback;
        const CardSetInputs in{c.SizeClass, c.Width, c.UltraReal, false, false, c.Card};
        const CardSetMetrics m = RebuildCards(T, Pictures, in);
        Layout = FaceLayoutFrom(m, c.SizeClass, c.UltraReal);
    }
};

std::string SizeName(const SizeCase& c) {
    return "class" + std::to_string(c.SizeClass) + (c.UltraReal ? "-ultra" : "");
}

// Every rank and suit upright (dealer and player size under Ultra-Real) and sideways, for a
// person to look at.
TEST(FaceRenderTest, RendersEveryCardAtEachSize) {
    if (!std::filesystem::exists(FaceAssetFolder() / "set0am.bmp")) GTEST_SKIP() << "no generated assets";
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(SizeName(c));
        const int step = c.Card.Height + 4;
        FaceTable f(c, 13 * step + 4, 12 * step + 4);
        CardFaceInputs in;
        BeginBatchDraw(f.T);
        // Rows 8..11 sideways, at the player's size under Ultra-Real.
        for (int row = 0; row < 12; ++row) {
            const bool sideways = row >= 8;
            const bool dealer = c.UltraReal && row >= 4 && row < 8;
            UltraRealSizeSwitch(f.Layout, dealer);
            for (int rank = 1; rank <= 13; ++rank) {
                const int card = (row % 4) * 13 + rank;
                PaintFace(f.T, f.Layout, in, dealer ? 0 : 100, card, sideways);
                const PixelSize s = f.Layout.CardSize;
                PutComposedCard(f.T, 4 + (rank - 1) * step, 4 + row * step, s.Width, s.Height, sideways);
            }
            UltraRealSizeSwitch(f.Layout, false);
        }
        EndBatchDraw(f.T);
        ShowRect(f.T, 0, 0, f.T.TableWidth, f.T.TableHeight);
        const auto file = OutputFolder() / ("faces-" + SizeName(c) + ".png");
        ASSERT_TRUE(f.T.frmtableX.save(QString::fromStdString(file.string())));
    }
}

QImage PaintedFace(FaceTable& f, const CardFaceInputs& in, int slot, int card) {
    f.T.cardarea.fill(Qt::gray);
    PaintFace(f.T, f.Layout, in, slot, card, false);
    return f.T.cardarea.copy(0, 0, f.Layout.CardSize.Width, f.Layout.CardSize.Height);
}

// Pixels near the colour: text is drawn with the font's own smoothing.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                          std::abs(qBlue(p) - qBlue(colour));
            n += d < 90 ? 1 : 0;
        }
    }
    return n;
}

class FaceOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(FaceAssetFolder() / "set0am.bmp")) GTEST_SKIP() << "no generated assets";
    }
};

TEST_F(FaceOptionsTest, BlankCardsShowOnlyTheBlankFace) {
    FaceTable f(kSizes[0], 200, 200);
    CardFaceInputs in;
    in.BlankCards = true;
    f.T.cardarea.fill(Qt::gray);
    ComposeBlankFace(f.T, 67, 92, false);
    const QImage blank = f.T.cardarea.copy(0, 0, 67, 92);
    for (int card : {1, 7, 25, 52})
        EXPECT_EQ(PaintedFace(f, in, 100, card), blank) << card;
    // Without the option the same cards are painted.
    EXPECT_NE(PaintedFace(f, CardFaceInputs{}, 100, 7), blank);
}

TEST_F(FaceOptionsTest, AceOfSpadesHasTheLargePictureOffUltraRealOnly) {
    FaceTable f(kSizes[0], 200, 200);
    const QImage ace = PaintedFace(f, {}, 100, 1);
    const QImage aceClubs = PaintedFace(f, {}, 100, 14);
    // The large picture covers far more of the face than a single pip.
    const int spadesDark = 67 * 92 - CountColour(ace, qRgb(255, 255, 255));
    const int clubsDark = 67 * 92 - CountColour(aceClubs, qRgb(255, 255, 255));
    EXPECT_GT(spadesDark, clubsDark + 200);

    FaceTable u(kSizes[5], 200, 200);
    const QImage urSpades = PaintedFace(u, {}, 100, 1);
    const QImage urClubs = PaintedFace(u, {}, 100, 14);
    const int urSpadesDark = 100 * 103 - CountColour(urSpades, qRgb(255, 255, 255));
    const int urClubsDark = 100 * 103 - CountColour(urClubs, qRgb(255, 255, 255));
    EXPECT_LT(std::abs(urSpadesDark - urClubsDark), 60);
}

// The share of the ink of two pictures of one size that lies in one of them only.
double InkDifference(const QImage& a, const QImage& b) {
    int either = 0;
    int one = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = qGray(a.pixel(x, y)) < 128;
            const bool inkB = qGray(b.pixel(x, y)) < 128;
            either += inkA || inkB ? 1 : 0;
            one += inkA != inkB ? 1 : 0;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

// A card under the next one in a hand shows only its lower strip, with the corner index upside
// down: a 9 there must not read as the 6 a reader knows from the top corner, nor a 6 as a 9, in
// either colour, at every size, upright and in a dealer's size.
TEST_F(FaceOptionsTest, SixAndNineReadApartInTheStripAHandLeavesVisible) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(SizeName(c));
        FaceTable f(c, 400, 300);
        for (const bool dealer : {false, true}) {
            if (dealer && !c.UltraReal) continue;
            UltraRealSizeSwitch(f.Layout, dealer);
            const PipGrid& g = f.Layout.Grid;
            const PixelSize glyph = f.Layout.Pips.IndexGlyph;
            const auto index = [&](const QImage& face, PixelPoint at) {
                return face.copy(at.X, at.Y, glyph.Width - 1, glyph.Height - 1);
            };
            for (const int suit : {0, 2}) {
                const int slot = dealer ? 0 : 100;
                const QImage six = PaintedFace(f, {}, slot, 13 * suit + 6);
                const QImage nine = PaintedFace(f, {}, slot, 13 * suit + 9);
                EXPECT_GT(InkDifference(index(nine, g.IndexGlyphBottom), index(six, g.IndexGlyphTop)), 0.35)
                    << "a 9 reads as a 6, suit " << suit << (dealer ? ", dealer" : "");
                EXPECT_GT(InkDifference(index(six, g.IndexGlyphBottom), index(nine, g.IndexGlyphTop)), 0.35)
                    << "a 6 reads as a 9, suit " << suit << (dealer ? ", dealer" : "");
                // The two cards' own corners still differ from each other's.
                EXPECT_GT(InkDifference(index(six, g.IndexGlyphTop), index(nine, g.IndexGlyphTop)), 0.2);
            }
            UltraRealSizeSwitch(f.Layout, false);
        }
    }
}

TEST_F(FaceOptionsTest, NoNumbersHidesPlayerIndexesUnlessStandIsEnabled) {
    FaceTable f(kSizes[0], 200, 200);
    const PipGrid& g = f.Layout.Grid;
    const QRect corner(g.IndexGlyphTop.X, g.IndexGlyphTop.Y, 8, 10);
    CardFaceInputs off;
    off.NoNumbersOnCards = true;
    const QImage player = PaintedFace(f, off, 100, 5).copy(corner);
    const QImage dealer = PaintedFace(f, off, 5, 5).copy(corner);
    off.StandEnabled = true;
    const QImage standing = PaintedFace(f, off, 100, 5).copy(corner);
    const QImage plain = PaintedFace(f, {}, 100, 5).copy(corner);
    EXPECT_NE(player, plain);
    EXPECT_EQ(dealer, plain);
    EXPECT_EQ(standing, plain);
}

TEST_F(FaceOptionsTest, NicknamesAndTrackingMarks) {
    FaceTable f(kSizes[0], 200, 200);
    const QImage plain = PaintedFace(f, {}, 100, 30);
    CardFaceInputs in;
    in.BrandCardsWithNames = true;
    in.Nickname = "   ";
    EXPECT_EQ(PaintedFace(f, in, 100, 30), plain);
    in.Nickname = " Deuce ";
    EXPECT_NE(PaintedFace(f, in, 100, 30), plain);

    CardFaceInputs marked;
    marked.MarkTheCards = true;
    marked.ShoeMark = 1;
    const QImage m = PaintedFace(f, marked, 100, 30);
    EXPECT_GT(CountColour(m.copy(0, 0, 67, 20), qRgb(0, 128, 0)), 0);
    EXPECT_GT(CountColour(m.copy(0, 30, 20, 30), qRgb(0, 128, 0)), 0);
    marked.ShoeMark = 2;
    EXPECT_GT(CountColour(PaintedFace(f, marked, 100, 30), qRgb(0, 0, 255)), 0);
    marked.ShoeMark = 3;
    EXPECT_EQ(PaintedFace(f, marked, 100, 30), plain);
}

TEST(UltraRealSizeSwitchTest, SwitchesSizeAndGridPerCard) {
    CardFaceLayout l;
    l.SizeClass = 3;
    l.UltraReal = true;
    UltraRealSizeSwitch(l, true);
    EXPECT_EQ(l.CardSize, (PixelSize{118, 122}));
    EXPECT_EQ(l.Grid, UltraRealPipGrid(3, true, false));
    UltraRealSizeSwitch(l, false);
    EXPECT_EQ(l.CardSize, (PixelSize{125, 129}));
    l.UltraReal = false;
    UltraRealSizeSwitch(l, true);
    EXPECT_EQ(l.CardSize, (PixelSize{125, 129}));
}

}  // namespace
}  // namespace ovanta
