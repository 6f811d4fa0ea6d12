/*
 * Paints the held chips on a transparent child widget that covers the table. Show takes the stacks
 * and the origin, MoveTo shifts only the origin, and both lead to paintEvent, which composes the
 * chips on a copy of the table picture. Bounds decides which area is copied and repainted.
 */
#include "table_input/HeldStackOverlay.h"

#include <QPainter>
#include <algorithm>

#include "graphics/ChipDrawing.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

HeldStackOverlay::HeldStackOverlay(QWidget& table, const TableSurfaces& surfaces, const ChipTable& chips)
    : QWidget(&table), m_surfaces(surfaces), m_chips(chips) {
    setObjectName(QStringLiteral("HeldStack"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

QRect HeldStackOverlay::Bounds() const {
    const int w = m_chips.ChipSize.Width;
    const int h = m_chips.ChipSize.Height;
    QRect bounds;
    for (const Stack& s : m_stacks) {
        const int count = static_cast<int>(s.Chips.size());
        const int top = s.Offset.y() - std::max(0, count - 1) * m_chips.ChipStep;
        // The stack grows upward from its bottom chip: three chips with a step of 4 and a height
        // of 20 start 8 above the offset and span 28.
        bounds |= QRect(m_origin.x() + s.Offset.x(), m_origin.y() + top, w, s.Offset.y() - top + h);
    }
    return bounds;
}

void HeldStackOverlay::Show(std::vector<Stack> stacks, QPoint origin) {
    m_stacks = std::move(stacks);
    m_origin = origin;
    if (m_stacks.empty()) {
        Clear();
        return;
    }
    // Covering the whole parent makes overlay coordinates equal table coordinates, so the origin
    // needs no conversion.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void HeldStackOverlay::MoveTo(QPoint origin) {
    // Taken before the origin changes; otherwise the chips would stay visible at their old place.
    const QRect before = Bounds();
    m_origin = origin;
    update(before | Bounds());
}

void HeldStackOverlay::Clear() {
    m_stacks.clear();
    hide();
}

void HeldStackOverlay::paintEvent(QPaintEvent*) {
    const QRect area = Bounds().intersected(rect());
    if (area.isEmpty() || m_surfaces.frmtableX.isNull()) return;
    // The chips go on a copy of the table under them: the drawing blends each chip with the felt.
    TableSurfaces piece;
    piece.set0bmpch = m_surfaces.set0bmpch;
    piece.theback = m_surfaces.frmtableX.copy(area);
    ChipTable chips = m_chips;
    chips.ChipsOnDrill = chips.ChipsOnBankWindow = false;
    for (const Stack& s : m_stacks) {
        const int x = m_origin.x() + s.Offset.x() - area.x();
        const int count = static_cast<int>(s.Chips.size());
        // Bottom chip first, so that higher chips overlap lower ones. The last argument is the
        // number of chips above: 2, 1, 0 for three.
        for (int i = 0; i < count; ++i) {
            const int y = m_origin.y() + s.Offset.y() - i * m_chips.ChipStep - area.y();
            DrawChip(piece, chips, x, y, s.Chips[static_cast<std::size_t>(i)], count - 1 - i);
        }
    }
    QPainter painter(this);
    painter.drawImage(area.topLeft(), piece.theback);
}

}  // namespace ovanta
