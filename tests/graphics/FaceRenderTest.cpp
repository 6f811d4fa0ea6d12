#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "graphics/CardFace.h"
#include "graphics/CardPlacement.h"
#include "graphics/CardPut.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/SurfaceOps.h"
#include "layout/LayoutBuild.h"
#include "layout/SeatModel.h"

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

    explicit FaceTable(const SizeCase& c, int surfaceW, int surfaceH)
        : FaceTable(CardSetInputs{c.SizeClass, c.Width, c.UltraReal, false, false, c.Card}, surfaceW,
                    surfaceH) {}
    FaceTable(const CardSetInputs& in, int surfaceW, int surfaceH) : Pictures(FaceAssetFolder(), nullptr) {
        T.TableWidth = surfaceW;
        T.TableHeight = surfaceH;
        T.theback = QImage(surfaceW, surfaceH, QImage::Format_RGB32);
        T.theback.fill(QColor(16, 96, 40));
        T.frmtableX = T.theback;
        const CardSetMetrics m = RebuildCards(T, Pictures, in);
        Layout = FaceLayoutFrom(m, in.SizeClass, in.UltraReal);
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

// One table to lay out: format, size class and the options that move cards.
struct HandTable {
    int Format;
    int SizeClass;
    std::vector<int> Options;
};

std::vector<HandTable> EveryHandTable() {
    std::vector<HandTable> tables;
    for (int format = 0; format <= 5; ++format) {
        for (int size = 0; size <= 3; ++size) {
            tables.push_back({format, size, {}});
            tables.push_back({format, size, {Opt::DealerCardsLeftToRight}});
        }
    }
    // The largest table takes no Head-On game.
    tables.push_back({0, 1, {Opt::HeadOn}});
    tables.push_back({0, 2, {Opt::HeadOn}});
    for (int size = 1; size <= 3; ++size) {
        tables.push_back({0, size, {Opt::UltraReal}});
        tables.push_back({3, size, {Opt::UltraReal}});
    }
    return tables;
}

// The face of a card as a hand draws it, upright or turned a quarter to the left.
QImage FaceAsDrawn(FaceTable& f, int slot, int card, bool sideways) {
    f.T.cardarea.fill(Qt::gray);
    PaintFace(f.T, f.Layout, {}, slot, card, sideways);
    const PixelSize s = f.Layout.CardSize;
    return f.T.cardarea.copy(0, 0, sideways ? s.Height : s.Width, sideways ? s.Width : s.Height);
}

// Where the corner indexes lie on a face as drawn: the glyph boxes of the top corner (which reads
// upright on a standing card) and the bottom one, and the top corner's suit pip, which is painted
// after the glyph and may cover its lowest rows.
struct IndexPlaces {
    std::array<QRect, 2> Glyphs;
    QRect TopPip;
};

IndexPlaces IndexPlacesOf(const CardFaceLayout& l, bool sideways) {
    const PipGrid& g = l.Grid;
    const PixelSize glyph = l.Pips.IndexGlyph;
    const PixelSize pip = l.Pips.SmallPip;
    if (sideways) {
        // Turned a quarter left: a face point (x, y) lies at (y, W - x).
        const auto turned = [&](PixelPoint at, int w, int h) {
            return QRect(at.Y, l.CardSize.Width - at.X - w, h, w);
        };
        const int w = glyph.Width - 2;
        const int h = glyph.Height - 1;
        return {{turned(g.IndexGlyphTop, w, h), turned(g.IndexGlyphBottom, w, h)},
                turned(g.CornerPipTop, pip.Width, pip.Height)};
    }
    const int h = l.UltraReal ? glyph.Height - 5 : glyph.Height - 1;
    return {{QRect(g.IndexGlyphTop.X, g.IndexGlyphTop.Y, glyph.Width - 2, h),
             QRect(g.IndexGlyphBottom.X, g.IndexGlyphBottom.Y, glyph.Width - 2, h)},
            QRect(g.CornerPipTop.X, g.CornerPipTop.Y, pip.Width, pip.Height)};
}

// The glyph in `box` of a face, with the part the top pip may cover in the top corner left white
// in every corner alike.
QImage GlyphSeen(const QImage& face, const QRect& box, const IndexPlaces& places) {
    QImage glyph = face.copy(box);
    const QRect covered = places.TopPip & places.Glyphs[0];
    if (!covered.isEmpty()) {
        QPainter p(&glyph);
        p.fillRect(covered.translated(-places.Glyphs[0].topLeft()), Qt::white);
    }
    return glyph;
}

// A hand of three cards on one table: where each lies, as the card drawing places it.
std::array<CardPlace, 3> HandPlaces(const TableLayout& l, PixelSize card, int firstSlot, bool doubled) {
    std::array<CardPlace, 3> places;
    for (int k = 0; k < 3; ++k) {
        CardPlaceInputs in;
        in.Slot = firstSlot + k;
        in.SeatFan = l.SeatFan[static_cast<std::size_t>(in.Slot / 60)];
        in.HandDoubled = doubled;
        in.UltraReal = l.UltraReal;
        in.X = l.CardPos(in.Slot).X;
        in.Y = l.CardPos(in.Slot).Y;
        in.W = card.Width;
        in.H = card.Height;
        in.DealerSide = l.DealerSide;
        in.CardDrift = l.CardDrift;
        places[static_cast<std::size_t>(k)] = PlaceCard(in);
    }
    return places;
}

QRect RectOf(const DrawRect& r) {
    return QRect(r.X, r.Y, r.W, r.H);
}

// A covered card shows a strip beside the cards over it. Wherever a corner index of it stays
// wholly in view, a 6 reads there as the 6 of the top corner and not as a 9 (and a 9 as a 9), on
// every table family and size, in the players' hands and the dealer's.
TEST_F(FaceOptionsTest, SixAndNineReadUprightInEveryStripAHandLeavesVisible) {
    int stripsRead = 0;
    for (const HandTable& table : EveryHandTable()) {
        LayoutInputs inputs;
        inputs.TableFormat = table.Format;
        inputs.SizeClass = table.SizeClass;
        for (const int option : table.Options)
            inputs.SetOption(option, true);
        inputs = MakeConsistent(inputs);
        inputs.Seats = AssignSeats(inputs);
        TableLayout layout;
        ASSERT_EQ(BuildTableLayout(inputs, layout), "");
        const CardSetInputs cards{table.SizeClass,
                                  layout.TableSize.Width,
                                  layout.UltraReal,
                                  inputs.Option(Opt::HeadOn),
                                  false,
                                  {layout.CardSize.Width, layout.CardSize.Height}};
        FaceTable f(cards, 200, 200);
        // The dealer's hand: the row of option 130, or the overlapping and the hole-card templates.
        std::vector<int> firstSlots = table.Options.empty() ? std::vector<int>{20, 30} : std::vector<int>{0};
        for (int seat = 1; seat <= layout.SeatCount; ++seat)
            firstSlots.push_back(60 * seat);
        for (const int first : firstSlots) {
            const bool dealer = first < 60;
            UltraRealSizeSwitch(f.Layout, dealer);
            for (const bool doubled : {false, true}) {
                if (doubled && dealer) continue;
                const auto places = HandPlaces(layout, f.Layout.CardSize, first, doubled);
                for (int covered = 0; covered < 2; ++covered) {
                    const CardPlace& under = places[static_cast<std::size_t>(covered)];
                    const QRect at = RectOf(under.Rect);
                    const IndexPlaces index = IndexPlacesOf(f.Layout, under.Sideways);
                    for (const QRect& box : index.Glyphs) {
                        // The box on the table, and whether any card over this one hides part of it.
                        const QRect onTable = box.translated(at.topLeft());
                        bool hidden = false;
                        for (int over = covered + 1; over < 3; ++over)
                            hidden = hidden ||
                                     RectOf(places[static_cast<std::size_t>(over)].Rect).intersects(onTable);
                        if (hidden) continue;
                        // A card over this one must cover something, or it is not a strip.
                        if (!RectOf(places[static_cast<std::size_t>(covered) + 1].Rect).intersects(at))
                            continue;
                        ++stripsRead;
                        for (const int suit : {0, 2}) {
                            // The round copies the dealer's template into hand slot 0.
                            const int slot = first + covered;
                            const int drawnSlot = dealer ? covered : slot;
                            const QImage six = FaceAsDrawn(f, drawnSlot, 13 * suit + 6, under.Sideways);
                            const QImage nine = FaceAsDrawn(f, drawnSlot, 13 * suit + 9, under.Sideways);
                            const QImage sixSeen = GlyphSeen(six, box, index);
                            const QImage nineSeen = GlyphSeen(nine, box, index);
                            const QImage sixUpright = GlyphSeen(six, index.Glyphs[0], index);
                            const QImage nineUpright = GlyphSeen(nine, index.Glyphs[0], index);
                            SCOPED_TRACE(::testing::Message()
                                         << "format " << table.Format << " class " << table.SizeClass
                                         << (table.Options.empty()
                                                 ? ""
                                                 : " option " + std::to_string(table.Options[0]))
                                         << ", card slot " << slot << (doubled ? " doubled" : "")
                                         << (under.Sideways ? " sideways" : "") << ", suit " << suit
                                         << (box == index.Glyphs[0] ? ", top corner" : ", bottom corner"));
                            EXPECT_LT(InkDifference(sixSeen, sixUpright), 0.1)
                                << "the 6 does not read upright";
                            EXPECT_LT(InkDifference(nineSeen, nineUpright), 0.1)
                                << "the 9 does not read upright";
                            EXPECT_GT(InkDifference(sixSeen, nineUpright), 0.3) << "the 6 reads as a 9";
                            EXPECT_GT(InkDifference(nineSeen, sixUpright), 0.3) << "the 9 reads as a 6";
                        }
                    }
                }
            }
            UltraRealSizeSwitch(f.Layout, false);
        }
    }
    EXPECT_GT(stripsRead, 100);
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
