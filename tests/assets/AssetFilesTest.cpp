#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace {

QString AssetPath(const QString& name) {
    return QString(OVANTA_ASSET_DIR) + "/" + name;
}

QImage Load(const QString& name) {
    QImage img(AssetPath(name));
    EXPECT_FALSE(img.isNull()) << name.toStdString();
    return img.convertToFormat(QImage::Format_RGB32);
}

bool IsWhite(QRgb c) {
    return (c & 0xffffff) == 0xffffff;
}
bool IsBlack(QRgb c) {
    return (c & 0xffffff) == 0;
}

// Counts pixels of a sprite that would spoil the AND/XOR copy: a mask pixel neither black
// nor white, or an image pixel that is not black where the mask is white.
int SpriteFaults(const QImage& image, QPoint imageAt, const QImage& mask, QPoint maskAt, QSize size) {
    int faults = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb m = mask.pixel(maskAt + QPoint(x, y));
            if (!IsWhite(m) && !IsBlack(m)) ++faults;
            if (IsWhite(m) && !IsBlack(image.pixel(imageAt + QPoint(x, y)))) ++faults;
        }
    }
    return faults;
}

// Counts pixels of a soft-edged sprite that would spoil the blended copy: a mask pixel that is not
// grey, or an image channel brighter than the share of the picture the mask leaves it.
int BlendFaults(const QImage& image, const QImage& mask) {
    int faults = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            const QRgb i = image.pixel(x, y);
            const int cover = 255 - qRed(m);
            if (qGreen(m) != qRed(m) || qBlue(m) != qRed(m)) ++faults;
            if (qRed(i) > cover || qGreen(i) > cover || qBlue(i) > cover) ++faults;
        }
    }
    return faults;
}

int CountWhite(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += IsWhite(img.pixel(x, y)) ? 1 : 0;
    return n;
}

int CountBlack(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsBlack(img.pixel(x, y)) ? 1 : 0;
    return n;
}

TEST(AssetFiles, EveryListedFileExistsAndReads) {
    QFile manifest(OVANTA_ASSET_MANIFEST);
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    const QStringList names = QString::fromUtf8(manifest.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(names.size(), 500);
    for (const QString& name : names) {
        if (name.endsWith(".wav")) {
            QFile f(AssetPath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray head = f.read(44);
            ASSERT_EQ(head.size(), 44) << name.toStdString();
            EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << name.toStdString();
            EXPECT_EQ(static_cast<int>(head[20]), 1) << "PCM " << name.toStdString();
            EXPECT_EQ(static_cast<int>(head[34]), 16) << "16-bit " << name.toStdString();
            EXPECT_GT(f.size(), 1000) << name.toStdString();
        } else if (name.endsWith(".bbb")) {
            // The photo alignment table: one record of 728 int16.
            EXPECT_EQ(QFile(AssetPath(name)).size(), 1456) << name.toStdString();
        } else {
            // A ".dib" is a BMP by another name.
            const char* format = name.endsWith(".dib") ? "BMP" : nullptr;
            EXPECT_FALSE(QImage(AssetPath(name), format).isNull()) << name.toStdString();
        }
    }
}

// Card sizes per file class: classic 0..2, Head-On at 1024 (3), Ultra-Real 1..3.
struct CardCase {
    const char* sheet;
    int w, h;
};

TEST(AssetFiles, UprightCardSheetsHoldBackFaceMaskAndAce) {
    const CardCase cases[] = {{"set0c2m.bmp", 67, 92},
                              {"set1c2m.bmp", 84, 115},
                              {"set2c2m.bmp", 107, 147},
                              {"set3c2m.bmp", 168, 230}};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        // The tray's top-card strip is the lowest piece: row 4H + 7, up to nine rows.
        ASSERT_GE(s.height(), 4 * c.h + 7 + 9);
        ASSERT_GE(s.width(), c.w + 1);
        const QPoint face(1, c.h + 2), mask(1, 2 * c.h + 3);
        EXPECT_EQ(SpriteFaults(s, face, s, mask, {c.w, c.h}), 0);
        EXPECT_EQ(SpriteFaults(s, {1, 1}, s, mask, {c.w, c.h}), 0);
        // Corners show the felt, the middle is card.
        EXPECT_TRUE(IsWhite(s.pixel(mask)));
        EXPECT_TRUE(IsBlack(s.pixel(mask + QPoint(c.w / 2, c.h / 2))));
        EXPECT_TRUE(IsWhite(s.pixel(face + QPoint(c.w / 2, c.h / 2))));
        // The large ace has its spade in the middle.
        EXPECT_GT(CountBlack(s, QRect(1 + c.w / 3, 3 * (c.h + 1) + 9 + c.h / 3, c.w / 3, c.h / 4)), 0);
    }
}

TEST(AssetFiles, UltraRealSheetsHoldTheDealersCards) {
    struct Case {
        const char* sheet;
        int w, h, dw, dh;
    };
    const Case cases[] = {{"set1c2mz.bmp", 78, 80, 73, 75},
                          {"set2c2mz.bmp", 100, 103, 93, 96},
                          {"set3c2mz.bmp", 125, 129, 118, 122}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        const int v = c.h;
        ASSERT_GE(s.height(), 6 * (v + 1) + 2 + c.dh);
        EXPECT_EQ(SpriteFaults(s, {1, c.h + 2}, s, {1, 2 * c.h + 3}, {c.w, c.h}), 0);
        const QPoint dealerMask(1, 4 * (v + 1) + 1);
        EXPECT_EQ(SpriteFaults(s, {1, 3 * (v + 1) + 1}, s, dealerMask, {c.dw, c.dh}), 0);
        EXPECT_EQ(SpriteFaults(s, {1, 6 * (v + 1) + 2}, s, dealerMask, {c.dw, c.dh}), 0);
        EXPECT_TRUE(IsBlack(s.pixel(dealerMask + QPoint(c.dw / 2, c.dh - 3))));
        EXPECT_TRUE(IsWhite(s.pixel(dealerMask + QPoint(c.dw - 1, c.dh - 1))));
    }
}

TEST(AssetFiles, SidewaysSheetsHoldTurnedPictures) {
    const CardCase cases[] = {{"set0c1m.bmp", 67, 92},   {"set1c1m.bmp", 84, 115}, {"set2c1m.bmp", 107, 147},
                              {"set3c1m.bmp", 168, 230}, {"set1c1mz.bmp", 78, 80}, {"set2c1mz.bmp", 100, 103},
                              {"set3c1mz.bmp", 125, 129}};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        ASSERT_GE(s.width(), c.h);
        ASSERT_GE(s.height(), 3 * (c.w + 1) + 3 + c.w - 4);
        EXPECT_EQ(SpriteFaults(s, {0, c.w + 2}, s, {0, 2 * c.w + 3}, {c.h, c.w}), 0);
    }
}

TEST(AssetFiles, CourtSheetsHoldEveryColumn) {
    // Width: the sideways pictures begin at 5 x court width + 6 and hold three pictures.
    struct Case {
        const char* sheet;
        int cw, ch;
    };
    const Case cases[] = {
        {"set0b.bmp", 41, 72}, {"set1b.bmp", 51, 90}, {"set2b.bmp", 66, 115}, {"set3b.bmp", 83, 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        EXPECT_GE(s.width(), 5 * c.cw + 6 + 3 * (c.ch + 1));
        EXPECT_GE(s.height(), std::max(3 * c.ch + 4, 4 * (c.cw + 1) + c.cw + 2));
    }
    // The Head-On table loads set3b.bmp whole (102 x 180 pictures from x 0) and set3bx.bmp.
    EXPECT_GE(Load("set3b.bmp").height(), 3 * 181);
    EXPECT_FALSE(IsWhite(Load("set3b.bmp").pixel(51, 90)));
    const QImage bx = Load("set3bx.bmp");
    EXPECT_GE(bx.width(), 3 * 181);
    EXPECT_GE(bx.height(), 103);
}

TEST(AssetFiles, WarpedCardIsTheHeadOnBackBentOverTheFelt) {
    const QImage warp = Load("warp.bmp");
    ASSERT_EQ(warp.size(), QSize(169, 230));
    const QRgb felt = qRgb(0, 128, 0);
    // The corners and the first column of the middle rows show the felt: the card bows right.
    EXPECT_EQ(warp.pixel(0, 0), felt);
    EXPECT_EQ(warp.pixel(0, 115), felt);
    EXPECT_EQ(warp.pixel(1, 115), felt);
    EXPECT_NE(warp.pixel(84, 115), felt);
    EXPECT_NE(warp.pixel(168, 115), felt);
}

TEST(AssetFiles, PipSheetsPlaceLabelsAndDealControlWhereTheyAreRead) {
    // Upright label row, sideways label column, deal-control top (class 0, 1, 2).
    struct Case {
        const char* sheet;
        int labelRow, labelColumn, labelW, labelH, gaugeTop, glyphX;
    };
    const Case cases[] = {{"set0am.bmp", 132, 221, 37, 87, 222, 211},
                          {"set1am.bmp", 164, 277, 46, 109, 275, 265},
                          {"set2am.bmp", 211, 354, 58, 139, 353, 338}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        ASSERT_GE(s.width(), c.labelColumn + c.labelH);
        ASSERT_GE(s.height(), c.labelRow + c.labelH);
        for (int k = 0; k < 6; ++k) {
            EXPECT_FALSE(IsWhite(s.pixel(k * c.labelW + c.labelW / 2, c.labelRow + c.labelH / 2)));
            EXPECT_FALSE(IsWhite(s.pixel(c.labelColumn + c.labelH / 2, k * c.labelW + c.labelW / 2)));
        }
        EXPECT_FALSE(IsWhite(s.pixel(5, c.gaugeTop + 3)));
        EXPECT_FALSE(IsWhite(s.pixel(c.glyphX + 3, 5)));
    }
    // Head-On at 1024: 40 x 42 pips, 24 x 32 glyphs from row 166, turned copy from column 195.
    const QImage headOn = Load("set3am.bmp");
    EXPECT_GE(headOn.width(), 195 + 166 + 4 * 32);
    EXPECT_GE(headOn.height(), 13 * 24);
}

// The classic 1280 table reads the 320 x 58 deal control from row 353 of its own sheet: the full
// bar, the empty bar at row 413 with the card edges ending at column 603, the shoe's front piece
// at column 322; its tray box is 140 wide with a limit of 168.
TEST(AssetFiles, TheClassicLargestTableHasItsDealControlAndTray) {
    const QImage s = Load("set3amc.bmp");
    ASSERT_GE(s.width(), 603);
    ASSERT_GE(s.height(), 413 + 58);
    for (const QPoint p : {QPoint(5, 356), QPoint(318, 408), QPoint(5, 416), QPoint(318, 468),
                           QPoint(330, 380), QPoint(340, 430), QPoint(602, 440), QPoint(334 + 9, 13)})
        EXPECT_FALSE(IsWhite(s.pixel(p))) << p.x() << "," << p.y();
    // The empty bar's right end stays dark: the card edges begin past it.
    EXPECT_LT(qRed(s.pixel(319, 440)), 150);
    const QImage tray = Load("set3d.bmp");
    EXPECT_EQ(tray.size(), QSize(140, 338));
}

TEST(AssetFiles, ChipFacesAgreeWithTheirMasks) {
    struct Case {
        const char* sheet;
        int w, h, rowB;
    };
    const Case cases[] = {{"set0ch.bmp", 33, 25, 29},
                          {"set1ch.bmp", 41, 31, 35},
                          {"set2ch.bmp", 53, 40, 44},
                          {"set3ch.bmp", 66, 50, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QImage s = Load(c.sheet);
        ASSERT_GE(s.width(), 13 * (c.w + 1) + 1);
        ASSERT_GE(s.height(), c.rowB + c.h);
        // Rows A and B, and row 0 that the neat-chips look reads.
        for (int y : {0, 1, c.rowB}) {
            for (int face : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12}) {
                const QPoint mask((face == 0 ? 8 : 7) * (c.w + 1) + 1, y);
                EXPECT_EQ(SpriteFaults(s, {face * (c.w + 1) + 1, y}, s, mask, {c.w, c.h}), 0) << face;
            }
            // The chip body is opaque in the middle of its mask, from its top edge to its bottom edge:
            // a hole there shows the felt through the top chip's face and value.
            for (int mask : {7, 8}) {
                const int x = mask * (c.w + 1) + 1 + c.w / 2;
                int top = 0, bottom = c.h - 1;
                while (top < c.h && !IsBlack(s.pixel(x, y + top)))
                    ++top;
                while (bottom > top && !IsBlack(s.pixel(x, y + bottom)))
                    --bottom;
                EXPECT_TRUE(IsBlack(s.pixel(x, y + c.h / 2)));
                EXPECT_EQ(CountBlack(s, QRect(x, y + top, 1, bottom - top + 1)), bottom - top + 1) << mask;
            }
        }
    }
}

TEST(AssetFiles, TurnMarkersAndDealerHandsAgreeWithMasks) {
    for (auto [sheet, size] : {std::pair{"set0c3.bmp", 32},
                               {"set1c3.bmp", 40},
                               {"set2c3.bmp", 51},
                               {"set0c3m.bmp", 32},
                               {"set2c3m.bmp", 51}}) {
        SCOPED_TRACE(sheet);
        const QImage s = Load(sheet);
        ASSERT_GE(s.height(), 1 + 8 * (size + 1) + size);
        for (int o = 0; o < 4; ++o) {
            EXPECT_EQ(
                SpriteFaults(s, {1, 1 + (size + 1) * o}, s, {1, 1 + (size + 1) * (o + 4)}, {size, size}), 0);
        }
    }
    for (auto [sheet, f] : {std::pair{"set1xx.bmp", 0.78}, {"set2xx.bmp", 1.0}, {"set3xx.bmp", 1.25}}) {
        SCOPED_TRACE(sheet);
        const QImage s = Load(sheet);
        auto r = [f](double v) { return static_cast<int>(std::nearbyint(v * f)); };
        ASSERT_GE(s.width(), r(88) + r(86));
        ASSERT_GE(s.height(), r(138) + r(90));
        EXPECT_EQ(SpriteFaults(s, {0, 0}, s, {r(88), 0}, {r(65), r(58)}), 0);
        EXPECT_EQ(SpriteFaults(s, {0, r(60)}, s, {r(88), r(60)}, {r(86), r(76)}), 0);
    }
}

TEST(AssetFiles, FeltBandsAndTheirMasksMatch) {
    for (auto [image, mask] : {std::pair{"back4a.bmp", "back4ar.bmp"},
                               {"back4ax.bmp", "back4ar.bmp"},
                               {"back5a.bmp", "back5ar.bmp"},
                               {"back5ax.bmp", "back5ar.bmp"},
                               {"back5a800.bmp", "back5ar800.bmp"}}) {
        SCOPED_TRACE(image);
        const QImage i = Load(image), m = Load(mask);
        ASSERT_EQ(i.size(), m.size());
        EXPECT_EQ(BlendFaults(i, m), 0);
    }
    // The rail's curved edge is smoothed: partly covered pixels along it.
    const QImage edge = Load("back5ar.bmp");
    EXPECT_GT(edge.width() * edge.height() - CountBlack(edge, edge.rect()) - CountWhite(edge), 100);
    // At 1024 the bottom band's halves meet when "back5ar.bmp" is half the table wide.
    EXPECT_EQ(Load("back5ar.bmp").width(), 512);
    EXPECT_EQ(Load("back5a800.bmp").width(), 401);
    // The Ultra-Real table pictures are copied from their corner at these sizes.
    const QImage t8 = Load("backdcp8.bmp");
    EXPECT_TRUE(t8.width() >= 800 && t8.height() >= 516);
    const QImage t2 = Load("backdcp2.bmp"), t9 = Load("backdcp9.bmp");
    EXPECT_TRUE(t2.width() >= 1024 && t2.height() >= 660);
    EXPECT_TRUE(t9.width() >= 1280 && t9.height() >= 825);
}

// The side insurance pair goes on by AND then XOR at some widths: a real mask and a picture that
// is black exactly where the mask is white; the opaque arcs keep the felt green at their corners.
TEST(AssetFiles, InsurancePicturesAgreeWithTheirMask) {
    const QImage picture = Load("back9am.bmp"), mask = Load("back9ar.bmp");
    ASSERT_EQ(picture.size(), QSize(201, 300));
    ASSERT_EQ(mask.size(), picture.size());
    EXPECT_EQ(SpriteFaults(picture, {0, 0}, mask, {0, 0}, mask.size()), 0);
    const int shown = CountBlack(mask, mask.rect());
    EXPECT_GT(shown, 500);
    EXPECT_LT(shown, mask.width() * mask.height() / 2);
    // Where the mask lets the picture through, the picture has colour.
    int coloured = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            coloured += IsBlack(mask.pixel(x, y)) && !IsBlack(picture.pixel(x, y)) ? 1 : 0;
    EXPECT_EQ(coloured, shown);

    const struct {
        const char* name;
        QSize size;
    } opaque[] = {{"back6ar.bmp", {534, 64}}, {"back7ar.bmp", {854, 100}}, {"back8ar.bmp", {126, 188}}};
    for (const auto& c : opaque) {
        SCOPED_TRACE(c.name);
        const QImage img = Load(c.name);
        ASSERT_EQ(img.size(), c.size);
        const QRect r = img.rect();
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            EXPECT_EQ(img.pixel(corner) & 0xffffff, 0x008000u);
    }
}

TEST(AssetFiles, UltraRealPhotosAndMasksCoverTheirRectangles) {
    struct Case {
        const char* clear;
        const char* keep;
        const char* photo;
        int w, h;
    };
    const Case cases[] = {{"XTshoemask3.bmp", "XTshoemask3b.bmp", "xt1485.bmp", 229, 144},
                          {"XTshoemask4.bmp", "XTshoemask4b.bmp", "st1549.bmp", 366, 230},
                          {"XTdiscmask3.bmp", "XTdiscmask3b.bmp", "xt598.bmp", 109, 151},
                          {"XTdiscmask4.bmp", "XTdiscmask4b.bmp", "st485.bmp", 140, 193}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clear);
        const QImage clear = Load(c.clear), keep = Load(c.keep), photo = Load(c.photo);
        ASSERT_TRUE(clear.width() >= c.w && clear.height() >= c.h);
        ASSERT_EQ(clear.size(), keep.size());
        ASSERT_TRUE(photo.width() >= c.w && photo.height() >= c.h);
        int holes = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const QRgb a = clear.pixel(x, y), b = keep.pixel(x, y);
                // Each clearing mask is the other's inverse, both two-valued.
                if (!((IsWhite(a) && IsBlack(b)) || (IsBlack(a) && IsWhite(b)))) ++holes;
            }
        }
        EXPECT_EQ(holes, 0);
        EXPECT_GT(CountBlack(clear, QRect(0, 0, c.w, c.h)), c.w * c.h / 3);
    }
}

TEST(AssetFiles, DrawnTrayEdgesAgreeWithTheirMask) {
    // The edges are drawn from (1, 233) shifted one column and two rows, masked from (0, 1).
    const QImage m = Load("set9m.bmp");
    ASSERT_TRUE(m.width() >= 274 && m.height() >= 350);
    EXPECT_EQ(SpriteFaults(m, {2, 235}, m, {0, 1}, {269, 115}), 0);
    const QImage f = Load("set9f.bmp");
    EXPECT_TRUE(f.width() >= 225 && f.height() >= 450);
    const QImage n = Load("set9n.bmp");
    EXPECT_TRUE(n.width() >= 275 && n.height() >= 48);
}

}  // namespace
