#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include "charts/ChartLook.h"

class QChart;
class QGraphicsItem;
class QPolygonF;

namespace ovanta {

// Screen offset of one pixel of depth into the plot: right by the cosine of the rotation, up by
// the sine of the elevation. Null when the view faces the plot (rotation 90, elevation 0).
QPointF DepthStep(ViewAngles view);
// How far the depth reaches beyond the plot's top right corner at most: the room it needs there.
QPointF DepthRoom(ViewAngles view, double wallPixels);

// The third dimension QtCharts lacks, drawn as items on the chart: an oblique projection of the
// plotted series. The series stay the front faces, where values and labels are read; the items
// behind them are the bars' tops and sides, the ribbons of lines and areas, the wall and the base,
// and the ring's edge. Rebuilt whenever the plot area moves (a resize).
class ChartDepth : public QObject {
  public:
    // What an item shows; kept in the item's data under DepthPartKey.
    enum class Part { Wall, Base, BarTop, BarSide, Cylinder, Ribbon, RingEdge };
    static constexpr int DepthPartKey = 0;
    // Which bar (set, category) or slice an item belongs to.
    static constexpr int DepthIndexKey = 1;

    // wallPixels: the thickness of the wall and the base.
    ChartDepth(QChart* chart, ViewAngles view, double wallPixels);

    void Rebuild();
    const QList<QGraphicsItem*>& Items() const { return m_items; }
    // The depth of the plot in pixels at the last build.
    double Depth() const { return m_depth; }

  private:
    QGraphicsItem* Add(const QPolygonF& face, const QColor& fill, Part part, double z, int index = -1);
    void AddWallAndBase(QPointF back);
    void AddBars(QPointF back);
    void AddRibbons(QPointF back);
    void AddRingEdges();

    QChart* m_chart;
    ViewAngles m_view;
    double m_wall;
    double m_depth = 0;
    QList<QGraphicsItem*> m_items;
};

}  // namespace ovanta
