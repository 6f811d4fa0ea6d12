/*
 * Cuts the card, chip and marker pictures out of the loaded sheets and stores them in
 * TableSurfaces for later drawing. RebuildCards computes the metrics first, since every bitmap and
 * placeholder size comes from them, then clears the old pictures, builds the courts and fills the
 * sprite slots. The edge strips come after the slots because they are copied from the face sheets
 * held there. Head-On courts come last and replace the ones built earlier.
 */
#include "graphics/SpriteBuilder.h"

#include "graphics/RasterOp.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {

namespace {

// Cuts the upright courts from the top of the sheet and the sideways ones from x 5 * cw + 6, below
// four rows of cw + 1. Ultra-Real takes a strip about two courts wide, the other look a single
// one. File class 3 without Ultra-Real copies no upright courts, so that bitmap stays white.
void BuildCourts(TableSurfaces& t, PictureLoader& pictures, const CardSetInputs& in, const CardSetMetrics& m,
                 const CardSetFiles& files) {
    const int cw = m.CourtPicture.Width;
    const int ch = m.CourtPicture.Height;
    const QImage& sheet = pictures.Load(files.Courts, QSize(6 * cw + 3 * ch + 12, 3 * ch + 4 + 4 * (cw + 1)));
    t.set0bmpb = NewBitmap(in.UltraReal ? 2 * cw + 2 : cw + 2, 3 * ch + 4, Qt::white);
    if (in.UltraReal) {
        const int sx = m.FileClass == 3 ? 105 : cw + 2;
        Blit(t.set0bmpb, 0, 0, 2 * cw + 1, 3 * ch + 4, sheet, sx, 0, Rop::Copy);
    } else if (m.FileClass != 3) {
        Blit(t.set0bmpb, 0, 0, cw + 1, 3 * ch + 4, sheet, 1, 0, Rop::Copy);
    }
    t.set0bmpbx = NewBitmap(3 * ch + 4, cw + 2, Qt::white);
    Blit(t.set0bmpbx, 0, 0, 3 * ch + 4, cw + 2, sheet, 5 * cw + 6, 4 * (cw + 1), Rop::Copy);
}

void FillSlot(TableSurfaces& t, int slot, const QImage& picture) {
    // A slot gets its own copy, so the decoded picture in the cache stays as loaded.
    QImage copy = NewBitmap(picture.width(), picture.height());
    Blit(copy, 0, 0, picture.width(), picture.height(), picture, 0, 0, Rop::Copy);
    t.Slots[static_cast<std::size_t>(slot)] = std::move(copy);
}

void BuildEdgeStrips(TableSurfaces& t, const CardSetInputs& in, const CardSetMetrics& m) {
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;
    const QImage& faces = t.Slots[FaceDC];
    const QImage& sides = t.Slots[SideFaceDC];
    // Cells start at row 1 and repeat every h + 1 rows, so the third cell starts at 1 + 2 * (h +
    // 1) = 2 * h + 3; with h = 96 that is 195.
    const int uprightY = 2 * h + 3;
    const int sidewaysY = 2 * w + 3;
    if (in.UltraReal) {
        Blit(t.cardareah, 0, 0, w, h, faces, 1, uprightY, Rop::Copy);
        Blit(t.cardareav, 0, 0, w, w, sides, 0, sidewaysY, Rop::Copy);
        return;
    }
    // Only the outer six pixels at both ends of the card are kept, packed together: the first end
    // at 0 to 5, the far end at 6 to 11.
    Blit(t.cardareah, 0, 0, w, 6, faces, 1, uprightY, Rop::Copy);
    Blit(t.cardareah, 0, 6, w, 6, faces, 1, uprightY + h - 6, Rop::Copy);
    Blit(t.cardareav, 0, 0, 6, w, sides, 0, sidewaysY, Rop::Copy);
    Blit(t.cardareav, 6, 0, 6, w, sides, h - 6, sidewaysY, Rop::Copy);
}

}  // namespace

CardSetMetrics RebuildCards(TableSurfaces& t, PictureLoader& pictures, const CardSetInputs& in) {
    const CardSetMetrics m = ComputeCardSetMetrics(in);
    if (!t.CardsDirty) return m;
    const CardSetFiles files = CardSetFileNames(in);
    const int w = m.CardSize.Width;
    const int h = m.CardSize.Height;

    t.cardarea = NewBitmap(h, h, Qt::white);
    t.cardareav = in.UltraReal ? NewBitmap(w, w, Qt::white) : NewBitmap(12, w, Qt::white);
    t.cardareah = in.UltraReal ? NewBitmap(w, h, Qt::white) : NewBitmap(w, 12, Qt::white);
    t.savearea = NewBitmap(m.ChipSize.Width, m.ChipSize.Height, Qt::white);

    // TrayLoaded must fall together with set0bmpd, or the flag would vouch for a tray picture that
    // is gone.
    t.set0bmpb = QImage();
    t.set0bmpbx = QImage();
    t.set0bmpch = QImage();
    t.set0bmpd = QImage();
    t.TrayLoaded = false;
    FreeSprites(t);

    BuildCourts(t, pictures, in, m, files);
    const int chipW = m.ChipSize.Width;
    const int chipH = m.ChipSize.Height;
    t.set0bmpch = pictures.Load(files.Chips, QSize(13 * (chipW + 1) + 1, 2 * chipH + 6));

    // Placeholders big enough for every cell the drawing reads.
    const QSize faceSheet(w + 2, 7 * (h + 1) + 4);
    const QSize sideSheet(h + 2, 4 * (w + 1) + 4);
    const QSize pipSheet(2 * m.PipFlipOffset + 2 * h, 2 * m.PipFlipOffset + 2 * h);
    FillSlot(t, PipDC, pictures.Load(files.Pips, pipSheet));
    // An empty file name leaves its slot null, as FreeSprites has just cleared it.
    if (!files.BigPips.empty()) FillSlot(t, BigPipDC, pictures.Load(files.BigPips, pipSheet));
    if (!files.Hand.empty()) FillSlot(t, HandDC, pictures.Load(files.Hand, QSize(180, 240)));
    FillSlot(t, SideFaceDC, pictures.Load(files.SideFaces, sideSheet));
    FillSlot(t, FaceDC, pictures.Load(files.Faces, faceSheet));
    FillSlot(t, TurnMarkDC, pictures.Load(files.TurnMarks, QSize(6 * m.TurnMarkSize, m.TurnMarkSize + 2)));

    BuildEdgeStrips(t, in, m);
    // The warped card goes over the Head-On table's dealer cards at 1024 only; without its file
    // the cards stay flat.
    t.warp = QImage();
    if (in.HeadOn && in.TableWidth == 1024) {
        const QImage& warp = pictures.Load("warp.bmp", QSize(169, 230));
        if (!pictures.IsMissing("warp.bmp")) t.warp = warp;
    }
    if (!files.HeadOnCourts.empty()) {
        t.set0bmpb = pictures.Load(files.HeadOnCourts);
        t.set0bmpbx = pictures.Load(files.HeadOnSideCourts);
    }
    return m;
}

}  // namespace ovanta
