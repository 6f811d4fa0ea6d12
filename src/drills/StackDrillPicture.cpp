/*
 * Paints the shuffle-tracking drill picture into one QImage and shows it in a widget. The cut
 * drills copy blits and set marks, computed from the round's numbers, out of the shared stack
 * images; the nickname drill instead runs the table's DrawCard on a private table. The stack
 * drawing methods paint at whatever size the picture already has, so Clear must set a new size
 * first. The view holds only a pointer to the image and reports mouse releases in its pixels.
 */
#include "drills/StackDrillPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/Rounding.h"
#include "graphics/CardFace.h"
#include "graphics/CardStackPicture.h"
#include "graphics/DrawCard.h"
#include "graphics/PictureLoader.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/TableSurfaces.h"
#include "layout/TableLayout.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// The blit rectangles are computed from the constants on the left but read these images, so a
// mismatch would copy the wrong card rows.
static_assert(kStackPictureDepth == StackImageDepth && kStackPictureMargin == StackImageMargin &&
              kStackPictureRows == StackImageMargin + StackImageMaxCards);

const QColor kPictureBack(192, 192, 192);
constexpr int kCardWidth = 168;  // 167.5 at the large size, halves to even
constexpr int kCardHeight = 230;

const QImage& SourceOf(StackSource source) {
    switch (source) {
        case StackSource::Turned:
            return CardStackImageTurned();
        case StackSource::Lying:
            return CardStackImageLying();
        case StackSource::Upright:
            break;
    }
    return CardStackImage();
}

QRect ToRect(const StackRect& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace

// Dest and Src differ in size across the stack, which is how its thickness changes; a rectangle
// without area draws nothing.
void PaintStackBlit(QImage& target, const StackBlit& blit) {
    if (blit.Dest.Width <= 0 || blit.Dest.Height <= 0 || blit.Src.Width <= 0 || blit.Src.Height <= 0) return;
    QPainter p(&target);
    // Nearest pixel: one pixel line per card edge must stay one line.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(ToRect(blit.Dest), SourceOf(blit.Source), ToRect(blit.Src));
}

void PaintCutFrame(QImage& target, StackLayout layout, int cards, int cut, int gap, int width, int margin,
                   int n, bool last) {
    // The fill wipes the previous frame, and the blits must keep their order because the second
    // part overlaps the first.
    target.fill(kPictureBack);
    for (const StackBlit& b : CutStackFrame(layout, cards, cut, gap, width, margin, n))
        PaintStackBlit(target, b);
    if (!last) return;
    const QRect inside = target.rect();
    for (const StackMark& m : CutMarks(layout, cards, cut, gap, width, margin))
        if (inside.contains(m.X, m.Y))
            target.setPixel(m.X, m.Y, m.Color == MarkColor::Red ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
}

// The drill's own table for the nickname card: its sprites at the large size, one card slot.
struct StackDrillPicture::CardTable {
    // Context is declared last, so the members handed to its initializer are already constructed.
    CardTable(const std::filesystem::path& programFolder, Waits& waits)
        : Pictures(programFolder, [](const std::string&) {}), Context{Surfaces, Face, Layout,  Table,
                                                                      waits,    {},   0,       {},
                                                                      {},       {},   NoFrames} {
        CardSetInputs in;
        in.SizeClass = 3;
        in.TableWidth = 1024;
        in.HeadOn = true;  // the large upright card set
        in.CardSize = {kCardWidth, kCardHeight};
        Surfaces.CardsDirty = true;
        const CardSetMetrics metrics = RebuildCards(Surfaces, Pictures, in);
        Face = FaceLayoutFrom(metrics, 3, false);
        Layout.SizeClass = 3;
        Layout.CardSize = {kCardWidth, kCardHeight};
        Layout.CardPos(0) = {0, 0};
        Layout.SeatFan[0] = 0;
        Surfaces.frmtableX = QImage(kCardWidth + 8, kCardHeight + 8, QImage::Format_RGB32);
        Surfaces.theback = Surfaces.frmtableX;
        Surfaces.DrawForm = "frmstdri";
        Surfaces.DrawDirect = true;
        // The drill's card shows no nickname and every number.
        Context.FaceInputs = [](int, int) { return CardFaceInputs{}; };
    }

    TableSurfaces Surfaces;
    PictureLoader Pictures;
    CardFaceLayout Face;
    TableLayout Layout;
    TableModel Table;
    NoCardFrames NoFrames;  // the picture is shown whole once drawn
    DrawCardContext Context;
};

StackDrillPicture::StackDrillPicture(const std::filesystem::path& programFolder, Waits& waits)
    : m_cards(std::make_unique<CardTable>(programFolder, waits)) {
    // This is the upright picture of six decks without a cut gap: 312 + 84 = 396.
    Clear({243, 396});
}

// Defined here, where CardTable is complete, because unique_ptr needs the full type to delete it.
StackDrillPicture::~StackDrillPicture() = default;

void StackDrillPicture::Clear(QSize size) {
    if (piccards1.size() != size) piccards1 = QImage(size, QImage::Format_RGB32);
    piccards1.fill(kPictureBack);
}

void StackDrillPicture::DrawWhole(const StackRound& r) {
    piccards1.fill(kPictureBack);
    PaintStackBlit(piccards1, WholeStackBlit(r.Layout, r.Cards, r.Width, r.Margin));
}

void StackDrillPicture::DrawCutFrame(const StackRound& r, int n, bool last) {
    PaintCutFrame(piccards1, r.Layout, r.Cards, r.Shown, r.CutGap, r.Width, r.Margin, n, last);
}

void StackDrillPicture::DrawVerdictMarks(const StackRound& r) {
    if (!r.Marks) return;
    QPainter p(&piccards1);
    // The band goes first so that the line stays visible on top of it.
    p.fillRect(ToRect(r.Marks->Band), QColor(255, 255, 0));
    p.fillRect(ToRect(r.Marks->Line), QColor(255, 0, 0));
}

void StackDrillPicture::DrawNicknameCard(int card) {
    CardTable& t = *m_cards;
    // The drill's own card slots start empty; slot 0 takes the card as seen, so it is not counted.
    t.Table.HandCardCodes.fill(0);
    t.Table.HandCardValues.fill(0);
    t.Table.HandCardCodes[0] = static_cast<std::int16_t>(card);
    // Ranks repeat every 13 codes and values stop at 10: card 24 gives 23 % 13 + 1 = 11, capped to
    // 10.
    t.Table.HandCardValues[0] = static_cast<std::int16_t>(std::min(10, (card - 1) % 13 + 1));
    t.Table.HandCardSeen[0] = 'Y';
    // Drawn straight into this picture (DrawForm "frmstdri").
    Clear({kCardWidth, kCardHeight});
    // The picture is lent only for this one call and taken back afterwards; Clear comes first
    // because it may replace the image's buffer.
    t.Surfaces.Drills.frmstdri = &piccards1;
    t.Context.CardAnim = 0;
    DrawCard(t.Context, 0, card, 1);
    t.Surfaces.Drills.frmstdri = nullptr;
}

StackPictureView::StackPictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The image is not copied: it must outlive its use here, and redrawing it later needs another
// update to show. Null paints nothing.
void StackPictureView::SetImage(const QImage* image) {
    m_image = image;
    update();
}

void StackPictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_image) p.drawImage(QPoint(0, 0), *m_image);
}

void StackPictureView::mouseReleaseEvent(QMouseEvent* event) {
    // The image is drawn unscaled at the origin, so widget coordinates are picture pixels; a
    // release after dragging out can lie outside the picture.
    const QPointF at = event->position();
    if (Clicked) Clicked(RoundToInt(at.x()), RoundToInt(at.y()));
}

}  // namespace ovanta
