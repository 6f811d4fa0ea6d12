/*
 * Animates a child widget by alternating moves with event-running waits, stopping if it is
 * destroyed.
 */
#include "shell/PeekSlide.h"

#include <QPointer>
#include <QWidget>

#include "base/Rounding.h"
#include "base/Waits.h"

namespace ovanta {

void SlidePeekPanel(QWidget& panel, Waits& waits) {
    QWidget* parent = panel.parentWidget();
    if (parent == nullptr) return;
    const QPointer<QWidget> alive(&panel);
    const int left = parent->width() - panel.width();
    const int bottom = parent->height();
    panel.move(left, bottom);
    panel.show();
    panel.raise();
    for (int i = 1; i <= 12; ++i) {
        // At height 146, step 12 lifts the panel 135 pixels, leaving 11 for the last move.
        panel.move(left, bottom - RoundToInt(panel.height() / 13.0 * i));
        waits.Delay(0.01);
        // The reference dangles once a wait has destroyed the panel.
        if (!alive) return;
    }
    panel.move(left, bottom - panel.height());
}

}  // namespace ovanta
