/*
 * Draws the cards and chips that the flash drills show. Both widgets compose their picture in an
 * image of their own when Draw is called, and painting merely copies that image to the screen. The
 * program's pictures are used when their size matches the requested one; otherwise PaintFlashCard
 * and PaintDrillChip draw plain shapes. The card widget also feeds mouse drags to a CardGesture
 * and reports a recognised one through its Gesture callback.
 */
#include "drills/FlashChipPictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drills/DrillCardImages.h"

namespace ovanta {

namespace {

const QColor kFelt(0, 96, 48);

QString RankText(int rank) {
    static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(kRanks[std::clamp(rank, 1, 13) - 1]);
}

}  // namespace

void PaintFlashCard(QPainter& p, const QRect& box, int number) {
    QPainterPath path;
    const double round = box.width() / 12.0;
    // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp and
    // inside the box.
    path.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), round, round);
    if (number <= 0) {
        p.fillPath(path, Qt::white);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(box).adjusted(5, 5, -5, -5), round, round);
        p.fillPath(inner, QColor(30, 60, 170));
        p.save();
        p.setClipPath(inner);
        p.setPen(QPen(QColor(120, 150, 230), 1));
        // Starting a full height to the left lets the slanted lines reach the lower left corner
        // too. A 67 by 92 card gets 20 lines, from d = -92 to d = 60.
        for (int d = -box.height(); d < box.width(); d += 8)
            p.drawLine(box.left() + d, box.top(), box.left() + d + box.height(), box.bottom());
        // The clip has to end before the outline is drawn, since the outline lies outside the
        // inner area and would be cut away.
        p.restore();
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawPath(path);
        return;
    }
    // Numbers run through 13 ranks per suit: 27 gives suit 2 and rank 1, a red ace of diamonds.
    // The modulo wraps numbers above 52, so 53 is the ace of spades again.
    const int suit = ((number - 1) / 13) % 4;
    const int rank = (number - 1) % 13 + 1;
    static const QChar kSuits[] = {QChar(0x2660), QChar(0x2665), QChar(0x2666), QChar(0x2663)};
    const QColor ink = (suit == 1 || suit == 2) ? QColor(200, 0, 0) : Qt::black;
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawPath(path);
    p.setPen(ink);
    QFont f = p.font();
    f.setBold(true);
    // Sizes follow the shorter side: at 67 by 92 the corner text is 13 pixels high, the margin 4
    // and the centre sign 33.
    f.setPixelSize(std::max(8, std::min(box.width(), box.height()) / 5));
    p.setFont(f);
    const int m = std::max(2, std::min(box.width(), box.height()) / 16);
    p.drawText(box.adjusted(m, m, -m, -m), Qt::AlignLeft | Qt::AlignTop,
               RankText(rank) + QStringLiteral("\n") + kSuits[suit]);
    f.setPixelSize(std::max(10, std::min(box.width(), box.height()) / 2));
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter, rank > 10 ? RankText(rank) + kSuits[suit] : QString(kSuits[suit]));
}

void PaintDrillChip(QPainter& p, const QRect& box, int face, int layer) {
    static const QColor kColours[] = {QColor(0, 0, 0),     QColor(235, 235, 235), QColor(200, 20, 20),
                                      QColor(20, 140, 40), QColor(25, 25, 25),    QColor(120, 40, 160),
                                      QColor(235, 150, 20)};
    static const char* kValues[] = {"", "1", "5", "25", "100", "500", "1000"};
    // The clamp keeps the index inside both tables and skips their entry 0, so a face of 0 is
    // drawn as a 1 and a face of 9 as a 6.
    const QColor body = kColours[std::clamp(face, 1, 6)];
    const QColor stripe = face == 1 ? QColor(40, 40, 200) : Qt::white;
    // The top face is an ellipse of the chip's width; the edge below it is a few pixels thick.
    const int edge = std::max(4, box.height() / 7);
    // The ellipse gives up the edge's height at the bottom: a box 42 high has an edge of 6 and a
    // top face of 36.
    const QRect top(box.left(), box.top(), box.width(), box.height() - edge);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body.darker(130));
    // The darker body goes first, from the middle of the ellipse downwards, so that the top face
    // covers its upper part and just the rim remains visible.
    p.drawRoundedRect(QRect(box.left(), box.top() + top.height() / 2, box.width(), top.height() / 2 + edge),
                      6, 6);
    p.setBrush(body);
    p.drawEllipse(top);
    if (layer == 0) {
        p.setPen(QPen(stripe, 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(top.adjusted(4, 3, -4, -3));
        p.setPen(face == 1 ? Qt::black : Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(std::max(8, top.height() / 3));
        p.setFont(f);
        p.drawText(top, Qt::AlignCenter, QString::fromLatin1(kValues[std::clamp(face, 1, 6)]));
    } else {
        // The edge stripes of a chip lower in the stack.
        p.setPen(QPen(stripe, 2));
        const int y = box.top() + top.height() / 2 + (layer == 1 ? 2 : 4);
        for (int x = box.left() + 6; x < box.right() - 6; x += 12)
            p.drawLine(x, y, x + 5, y);
    }
}

FlashCardsPicture::FlashCardsPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole widget with an image of the widget's size, so Qt need not erase
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Clear();
}

void FlashCardsPicture::resizeEvent(QResizeEvent*) {
    // This passes the member itself, so the assignment in Draw is a self-assignment, which a
    // std::vector survives unchanged. The image is then rebuilt at the new size with the same
    // cards.
    Draw(m_cards, m_width, m_height);
}

void FlashCardsPicture::Clear() {
    m_cards.clear();
    Draw({}, m_width, m_height);
}

void FlashCardsPicture::Draw(const std::vector<Card>& cards, int cardWidth, int cardHeight) {
    m_cards = cards;
    m_width = cardWidth;
    m_height = cardHeight;
    // A size of 0 would make a null image, which a QPainter cannot paint on, hence the minimum of
    // 1 by 1.
    m_image = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    m_image.fill(kFelt);
    if (m_images && m_images->Usable() && m_images->CardSize() == PixelSize{m_width, m_height}) {
        // The hole card lies face down in slot 9, the up card in 10, the player's cards from 11.
        std::vector<DrillTableCard> drawn;
        for (std::size_t i = 0; i < m_cards.size(); ++i) {
            const Card& c = m_cards[i];
            const bool faceDown = c.Number <= 0;
            drawn.push_back({9 + static_cast<int>(i), faceDown ? 1 : c.Number, c.X, c.Y, false, !faceDown});
        }
        m_images->DrawCards(m_image, "frmflash", drawn);
    } else {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Card& c : m_cards)
            PaintFlashCard(p, QRect(c.X, c.Y, m_width, m_height), c.Number);
    }
    update();
}

void FlashCardsPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void FlashCardsPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_gesture.Press(at.x(), at.y());
}

void FlashCardsPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_gesture.Move(at.x(), at.y());
}

void FlashCardsPicture::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const std::optional<int> answer = m_gesture.Release(at.x(), at.y());
    // A release that forms no gesture gives no answer, and an unset callback is skipped.
    if (answer && Gesture) Gesture(*answer);
}

ChipsPicture::ChipsPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Clear();
}

void ChipsPicture::resizeEvent(QResizeEvent*) {
    // This widget does not keep its placements, so after a resize the picture is bare felt until
    // Draw is called again.
    Clear();
}

void ChipsPicture::Clear() {
    m_image = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    m_image.fill(kFelt);
    update();
}

void ChipsPicture::Draw(const std::vector<ChipPlacement>& chips, int chipWidth, int chipHeight) {
    // Clearing first gives a fresh image at the current widget size, so no chips of the previous
    // question remain under the new ones.
    Clear();
    if (m_images && m_images->ChipSize() == PixelSize{chipWidth, chipHeight}) {
        for (const ChipPlacement& c : chips)
            m_images->PutChip(m_image, c.X, c.Y, c.Face, c.Layer);
    } else {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const ChipPlacement& c : chips)
            PaintDrillChip(p, QRect(c.X, c.Y, chipWidth, chipHeight), c.Face, c.Layer);
    }
    update();
}

void ChipsPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

}  // namespace ovanta
