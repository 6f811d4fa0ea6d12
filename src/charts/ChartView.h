#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "charts/ChartData.h"
#include "charts/ChartDepth.h"
#include "charts/ChartLook.h"

class QLabel;
class QChartView;
class QChart;
class QPainter;
class QAbstractAxis;

namespace ovanta {
class ChartTitleBand;
}  // namespace ovanta

namespace ovanta {

// Shows a built chart in a look: the title band above a QChart. Holds no data of its own beyond
// what it draws.
class ChartView : public QWidget {
  public:
    explicit ChartView(QWidget* parent = nullptr);

    // The tile laid over the title band's red (none: the red band alone).
    void SetTitleTile(const QImage& tile) { m_tile = tile; }
    void Show(const ChartData& data, const ChartLook& look, int penWidth);
    // Re-applies only the pen width (a resize).
    void SetPenWidth(int penWidth);

    // The chart as a picture of the given size (the widget's own size when empty).
    QImage Picture(QSize size = {});
    // Draws the chart into the painter's device, filling it.
    void Render(QPainter& painter, const QRectF& target);

    const ChartData& Data() const { return m_data; }
    const ChartLook& Look() const { return m_look; }
    QString TitleText() const;
    QChart* Chart() const;
    // The drawn depth of the chart; none where the view shows none.
    const ChartDepth* Depth() const { return m_depth; }

  private:
    void ApplyTitle();
    // Pixel columns of the plot, roughly: what thinning for drawing aims at.
    int PlotColumns() const;
    void AddHighLowClose(QChart* chart, const ChartData& d, QAbstractAxis* x, QAbstractAxis* y);
    void AddBars(QChart* chart, const ChartData& d, QAbstractAxis* x, QAbstractAxis* y, bool cylinders);
    void AddSeries(QChart* chart, const ChartData& d, QAbstractAxis* x, QAbstractAxis* y, QAbstractAxis* y2);

    ChartTitleBand* m_title = nullptr;
    QChartView* m_view = nullptr;
    QImage m_tile;
    QPointer<ChartDepth> m_depth;
    ChartData m_data;
    ChartLook m_look;
    int m_penWidth = 4;
};

}  // namespace ovanta
