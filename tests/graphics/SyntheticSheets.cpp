#include "graphics/SyntheticSheets.h"

#include <QPainter>
#include <array>

namespace ovanta::testing {

namespace {

// One colour per chip column. Columns 7 and 8 are painted as masks, which ignore the colour, and
// column 9 is skipped, so the three black entries never show.
const std::array<QColor, 13> kChipColours = {QColor(230, 230, 230),
                                             QColor(60, 60, 220),
                                             QColor(200, 30, 30),
                                             QColor(20, 150, 40),
                                             QColor(20, 20, 20),
                                             QColor(140, 40, 160),
                                             QColor(240, 140, 20),
                                             Qt::black,
                                             Qt::black,
                                             Qt::black,
                                             QColor(250, 120, 180),
                                             QColor(190, 190, 200),
                                             QColor(250, 250, 250)};

// A mask is black where the sprite is opaque; the image is black where it is transparent.
void PaintChip(QPainter& p, QRect cell, const QColor& colour, bool mask, bool turned) {
    p.setPen(Qt::NoPen);
    if (mask) {
        p.fillRect(cell, Qt::white);
        p.setBrush(Qt::black);
        p.drawEllipse(cell.adjusted(0, 0, -1, -1));
        return;
    }
    p.fillRect(cell, Qt::black);
    p.setBrush(colour);
    p.drawEllipse(cell.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::white);
    const int w = cell.width();
    const int h = cell.height();
    // The two marks sit the same distance in from either side, and further in on a turned chip.
    // For w = 30 they start at 5 and 21 on a neat chip, and at 10 and 16 on a turned one.
    const int off = turned ? w / 3 : w / 6;
    p.drawRect(cell.left() + off, cell.top() + h / 2 - 1, w / 8 + 1, h / 3);
    p.drawRect(cell.left() + w - off - w / 8 - 1, cell.top() + h / 2 - 1, w / 8 + 1, h / 3);
}

void PaintCard(QPainter& p, QRect r, int kind) {
    // kind 0 back, 1 blank face, 2 mask
    const int radius = std::max(3, r.width() / 12);
    // This ground is left standing outside the rounded corners: white in the mask keeps the felt
    // there, and black in a picture adds nothing to it.
    p.fillRect(r, kind == 2 ? Qt::white : Qt::black);
    p.setPen(kind == 1 ? QPen(Qt::black, 1) : Qt::NoPen);
    p.setBrush(kind == 0 ? QColor(30, 60, 160) : kind == 1 ? QColor(Qt::white) : QColor(Qt::black));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), radius, radius);
    if (kind == 0) {
        p.setPen(QPen(QColor(220, 220, 255), 1));
        // Each step draws one slanting line from the top or right edge down to the left or bottom
        // edge. On an 84 x 115 card d = 10 runs from (10, 4) to (4, 10), and d = 100 from (80, 20)
        // to (4, 100).
        for (int d = 4; d < r.width() + r.height(); d += 6) {
            p.drawLine(r.left() + std::min(d, r.width() - 4), r.top() + std::max(4, d - r.width() + 4),
                       r.left() + std::max(4, d - r.height() + 4), r.top() + std::min(d, r.height() - 4));
        }
    }
}

}  // namespace

QImage SyntheticChipSheet(const CardSetMetrics& m) {
    const int w = m.ChipSize.Width;
    const int h = m.ChipSize.Height;
    // Thirteen cells of w plus a one-pixel gap, and one more pixel at the left. The first row
    // starts at y = 1 and the turned one at h + 4.
    QImage sheet(13 * (w + 1) + 1, 2 * h + 6, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int row : {0, 1}) {
        for (int f = 0; f < 13; ++f) {
            if (f == 9) continue;
            const QRect cell(f * (w + 1) + 1, row == 0 ? 1 : h + 4, w, h);
            PaintChip(p, cell, kChipColours[static_cast<std::size_t>(f)], f == 7 || f == 8, row == 1);
        }
    }
    // Row 0 is the neat row the smallest class draws from.
    QImage neat = sheet.copy(0, 1, sheet.width(), h);
    // Moves the neat row up by one pixel to y = 0. It goes through a copy because the old and new
    // places overlap.
    p.drawImage(0, 0, neat);
    return sheet;
}

QImage SyntheticFaceSheet(const CardSetMetrics& m) {
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;
    QImage sheet(w + 2, 7 * (h + 1) + 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // Back, blank face and mask lie h + 1 apart, for h = 115 at rows 1, 117 and 233. The rest of
    // the sheet stays white.
    PaintCard(p, QRect(1, 1, w, h), 0);
    PaintCard(p, QRect(1, h + 2, w, h), 1);
    PaintCard(p, QRect(1, 2 * h + 3, w, h), 2);
    return sheet;
}

QImage SyntheticSideSheet(const CardSetMetrics& m) {
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;
    QImage sheet(h + 2, 4 * (w + 1) + 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // Width and height change places for cards lying on their side, and the cells start at column
    // 0, not 1 as on the face sheet.
    PaintCard(p, QRect(0, 1, h, w), 0);
    PaintCard(p, QRect(0, w + 2, h, w), 1);
    PaintCard(p, QRect(0, 2 * w + 3, h, w), 2);
    return sheet;
}

// The folder must exist already, as saving an image does not create it. Pass the same inputs as to
// the rebuild, since both the sizes and the file names follow from them.
void WriteSyntheticSheets(const std::filesystem::path& folder, const CardSetInputs& in) {
    const CardSetMetrics m = ComputeCardSetMetrics(in);
    const CardSetFiles f = CardSetFileNames(in);
    const auto save = [&folder](const QImage& image, const std::string& name) {
        image.save(QString::fromStdString((folder / name).string()), "BMP");
    };
    save(SyntheticChipSheet(m), f.Chips);
    save(SyntheticFaceSheet(m), f.Faces);
    save(SyntheticSideSheet(m), f.SideFaces);
}

}  // namespace ovanta::testing
