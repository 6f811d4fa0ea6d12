/*
 * Paints the drill's pad and hands mouse presses on as pixels. The widget keeps no copy of the
 * pad: each paint reads the buttons, faces and cleared flag through m_drill, so the drill must
 * outlive it. Refresh has to follow a rebuild that changes the pad's size. Cells start at pixel
 * (0, 0) with the sizes JudgeDepthClick uses, so a press needs no conversion.
 */
#include "drills/DepthPadView.h"

#include <QMouseEvent>
#include <QPainter>

#include "drills/DiscardTrayDrill.h"

namespace ovanta {

DepthPadView::DepthPadView(const DiscardTrayDrill& drill, QWidget* parent) : QWidget(parent), m_drill(drill) {
    setObjectName(QStringLiteral("picbuttons"));
    Refresh();
}

void DepthPadView::Refresh() {
    const DepthPad& pad = m_drill.Pad();
    // A pad without buttons has size 0; the widget keeps at least one pixel.
    setFixedSize(std::max(pad.Width(), 1), std::max(pad.Height(), 1));
    update();
}

void DepthPadView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (m_drill.PadCleared()) return;
    const DepthPad& pad = m_drill.Pad();
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    // Plain blue, taken green, wrong red, revealed yellow, near cyan.
    static const QColor kFaces[] = {QColor(0, 0, 160), QColor(0, 200, 0), QColor(220, 0, 0),
                                    QColor(255, 255, 0), QColor(0, 255, 255)};
    for (int r = 0; r < pad.Rows; ++r)
        for (int c = 0; c < kDepthPadColumns; ++c) {
            if (!pad.HasButton(r, c)) continue;
            const DepthFace face = m_drill.Face(r, c);
            const QRect cell(c * kDepthButtonWidth, r * kDepthButtonHeight, kDepthButtonWidth,
                             kDepthButtonHeight);
            const bool sunken = face != DepthFace::Plain;
            p.fillRect(cell, Qt::black);
            const QRect inner = cell.adjusted(0, 0, -1, -1);
            p.fillRect(inner, sunken ? QColor(128, 128, 128) : Qt::white);
            // The fills overlap from the outside in: this one leaves a 2 pixel edge at the top and
            // left, the next one at the right and bottom. Swapping the two colours makes the
            // button look pressed.
            p.fillRect(inner.adjusted(2, 2, 0, 0), sunken ? Qt::white : QColor(128, 128, 128));
            p.fillRect(inner.adjusted(2, 2, -2, -2), kFaces[static_cast<int>(face)]);
            const bool white = face == DepthFace::Plain || face == DepthFace::Wrong;
            p.setPen(white ? Qt::white : Qt::black);
            // A marked button shows its kept label.
            const std::string& label = pad.Labels[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            p.drawText(cell, Qt::AlignCenter, QString::fromStdString(sunken ? KeptLabel(label) : label));
        }
}

void DepthPadView::mousePressEvent(QMouseEvent* event) {
    if (Clicked) Clicked(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

}  // namespace ovanta
