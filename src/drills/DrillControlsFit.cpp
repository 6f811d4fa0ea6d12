/*
 * Sets the control column's margins and fits the clock's height to the panel. FitDrillControls
 * measures the widgets, has LayOutDrillControls work out the sizes and changes the clock only when
 * that layout is complete.
 */
#include "drills/DrillControlsFit.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "drills/DrillScreenGeometry.h"

namespace ovanta {

void UseDrillControlsMargins(QVBoxLayout& column) {
    column.setContentsMargins(2, 2, 2, 3);
    column.setSpacing(2);
}

bool FitDrillControls(QWidget& panel, QWidget& clock, const QWidget& blockTop, const QWidget& help,
                      int drillAreaWidth) {
    QLayout* layout = panel.layout();
    // Brings the widget geometry up to date before it is read below.
    if (layout) layout->activate();
    DrillControlsInputs in;
    in.PanelWidth = panel.width();
    in.PanelHeight = panel.height();
    in.HelpWidth = help.width();
    in.HelpHeight = help.height();
    // Both y values must share one parent.
    in.BlockHeight = std::max(0, help.y() - blockTop.y());
    in.DrillAreaWidth = drillAreaWidth;
    const DrillControlsLayout l = LayOutDrillControls(in);
    if (!l.Complete) return false;
    clock.setFixedHeight(l.Clock.Height);
    if (layout) layout->activate();
    return true;
}

}  // namespace ovanta
