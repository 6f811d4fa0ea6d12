#include "charts/ChartDepth.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsPathItem>
#include <QLineSeries>
#include <QPainterPath>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ovanta {

namespace {

// Between the plot area's fill (0) and the gridlines (2): the wall and the base. Between the
// gridlines and the axes (3): the faces, behind the series (4) and under the axis labels, which
// may stand in the depth beside the plot.
constexpr double kWallZ = 0.5;
constexpr double kFaceZ = 2.5;
// The plot's depth in pixels at most, whatever the size.
constexpr double kMaxDepth = 40;

double SignedArea(const QPolygonF& p) {
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// One orientation for every polygon, so that the winding fill unites overlapping ones.
void AddOriented(QPainterPath& path, QPolygonF polygon) {
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    path.addPolygon(polygon);
    path.closeSubpath();
}

// The solid a polyline sweeps when moved by `offset`: one face per segment, and the moved outline
// itself when the polyline is closed.
QPainterPath Sweep(const QPolygonF& line, QPointF offset, bool closed) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const qsizetype segments = closed ? line.size() : line.size() - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QPointF a = line[i], b = line[(i + 1) % line.size()];
        AddOriented(path, QPolygonF{a, b, b + offset, a + offset});
    }
    if (closed) AddOriented(path, line.translated(offset));
    return path;
}

QPolygonF DepthFace(QPointF a, QPointF b, QPointF offset) {
    return {a, b, b + offset, a + offset};
}

}  // namespace

QPointF DepthStep(ViewAngles view) {
    const double x = std::cos(qDegreesToRadians(static_cast<double>(view.Rotation)));
    const double y = std::sin(qDegreesToRadians(static_cast<double>(view.Elevation)));
    // Rounded so that the facing view gives exactly none.
    const auto round = [](double v) { return std::abs(v) < 1e-9 ? 0.0 : v; };
    return {round(x), -round(y)};
}

QPointF DepthRoom(ViewAngles view, double wallPixels) {
    return DepthStep(view) * (kMaxDepth + wallPixels);
}

ChartDepth::ChartDepth(QChart* chart, ViewAngles view, double wallPixels)
    : QObject(chart), m_chart(chart), m_view(view), m_wall(wallPixels) {
    connect(chart, &QChart::plotAreaChanged, this, &ChartDepth::Rebuild);
}

QGraphicsItem* ChartDepth::Add(const QPolygonF& face, const QColor& fill, Part part, double z, int index) {
    QPainterPath path;
    path.addPolygon(face);
    path.closeSubpath();
    auto* item = new QGraphicsPathItem(path, m_chart);
    item->setBrush(fill);
    item->setPen(QPen(fill.darker(150), 1));
    item->setZValue(z);
    item->setData(DepthPartKey, static_cast<int>(part));
    item->setData(DepthIndexKey, index);
    m_items.append(item);
    return item;
}

void ChartDepth::Rebuild() {
    // The items belong to the chart, which deletes those still there with itself.
    qDeleteAll(m_items);
    m_items.clear();
    m_depth = 0;
    const QRectF plot = m_chart->plotArea();
    const QPointF step = DepthStep(m_view);
    if (plot.isEmpty() || step.isNull()) return;
    const QList<QAbstractSeries*> series = m_chart->series();
    if (std::any_of(series.begin(), series.end(),
                    [](QAbstractSeries* s) { return qobject_cast<QPieSeries*>(s); })) {
        AddRingEdges();
        return;
    }
    // Bars are as deep as they are wide; lines and areas get a slab of the plot's width.
    m_depth = std::clamp(plot.width() * 0.04, 10.0, kMaxDepth);
    for (QAbstractSeries* s : series)
        if (auto* bars = qobject_cast<QBarSeries*>(s); bars && bars->count() > 0) {
            const QPointF a = m_chart->mapToPosition(QPointF(0, 0), bars);
            const QPointF b = m_chart->mapToPosition(QPointF(bars->barWidth() / bars->count(), 0), bars);
            m_depth = std::clamp(b.x() - a.x(), 8.0, kMaxDepth);
        }
    const QPointF back = step * m_depth;
    AddWallAndBase(back);
    AddBars(back);
    AddRibbons(back);
}

void ChartDepth::AddWallAndBase(QPointF back) {
    const QRectF plot = m_chart->plotArea();
    const QPointF thick = DepthStep(m_view) * m_wall;
    const QPointF down(0, m_wall);
    // The left side, the back wall with its top and right edges, then the floor with its front
    // and right edges.
    Add(DepthFace(plot.topLeft(), plot.bottomLeft(), back), QColor(80, 80, 80), Part::Wall, kWallZ);
    const QRectF wall = plot.translated(back);
    Add(QPolygonF(wall), QColor(64, 64, 64), Part::Wall, kWallZ);
    Add(DepthFace(wall.topLeft(), wall.topRight(), thick), QColor(160, 160, 160), Part::Wall, kWallZ);
    Add(DepthFace(wall.topRight(), wall.bottomRight(), thick), QColor(128, 128, 128), Part::Wall, kWallZ);
    Add(DepthFace(plot.bottomLeft(), plot.bottomRight(), back), QColor(96, 96, 96), Part::Base, kWallZ);
    Add(DepthFace(plot.bottomLeft(), plot.bottomRight(), down), QColor(160, 160, 160), Part::Base, kWallZ);
    Add(DepthFace(plot.bottomRight(), plot.bottomRight() + back, down), QColor(128, 128, 128), Part::Base,
        kWallZ);
}

void ChartDepth::AddBars(QPointF back) {
    for (QAbstractSeries* s : m_chart->series()) {
        auto* bars = qobject_cast<QBarSeries*>(s);
        if (!bars || bars->count() == 0) continue;
        const QList<QBarSet*> sets = bars->barSets();
        const double width = bars->barWidth() / sets.size();
        const bool cylinders = bars->property("cylinders").toBool();
        qsizetype categories = 0;
        for (QBarSet* set : sets)
            categories = std::max<qsizetype>(categories, set->count());
        // Left to right: a nearer bar covers the sides of those before it.
        for (qsizetype c = 0; c < categories; ++c)
            for (qsizetype k = 0; k < sets.size(); ++k) {
                QBarSet* set = sets[k];
                if (c >= set->count() || set->at(c) == 0) continue;
                const double left =
                    static_cast<double>(c) - bars->barWidth() / 2 + static_cast<double>(k) * width;
                const QRectF front = QRectF(m_chart->mapToPosition(QPointF(left, set->at(c)), bars),
                                            m_chart->mapToPosition(QPointF(left + width, 0), bars))
                                         .normalized();
                QColor colour = set->color();
                colour.setAlpha(255);
                const int index = static_cast<int>(k * categories + c);
                if (!cylinders) {
                    Add(DepthFace(front.topLeft(), front.topRight(), back), colour.darker(120), Part::BarTop,
                        kFaceZ, index);
                    Add(DepthFace(front.topRight(), front.bottomRight(), back), colour.darker(170),
                        Part::BarSide, kFaceZ, index);
                    continue;
                }
                // A column of 32 sides inscribed in the bar's box: its top and bottom are the
                // circles of the box's top and bottom faces, seen obliquely.
                QPolygonF top;
                const QPointF centre = QPointF(front.center().x(), front.top()) + back / 2;
                for (int i = 0; i < 32; ++i) {
                    const double a = 2 * M_PI * i / 32;
                    top << centre + QPointF(std::cos(a) * front.width() / 2, 0) + back / 2 * std::sin(a);
                }
                QPainterPath body = Sweep(top, QPointF(0, front.height()), true);
                auto* item = new QGraphicsPathItem(body, m_chart);
                QLinearGradient shade(body.boundingRect().topLeft(), body.boundingRect().topRight());
                shade.setColorAt(0, colour.darker(160));
                shade.setColorAt(0.35, colour);
                shade.setColorAt(1, colour.darker(220));
                item->setBrush(shade);
                item->setPen(Qt::NoPen);
                item->setZValue(kFaceZ);
                item->setData(DepthPartKey, static_cast<int>(Part::Cylinder));
                item->setData(DepthIndexKey, index);
                m_items.append(item);
                Add(top, colour.darker(115), Part::BarTop, kFaceZ, index);
            }
    }
}

void ChartDepth::AddRibbons(QPointF back) {
    for (QAbstractSeries* s : m_chart->series()) {
        QLineSeries* edge = nullptr;
        QLineSeries* lower = nullptr;
        QColor colour;
        if (auto* area = qobject_cast<QAreaSeries*>(s)) {
            edge = area->upperSeries();
            lower = area->lowerSeries();
            colour = area->pen().color();
        } else if (auto* line = qobject_cast<QLineSeries*>(s)) {
            edge = line;
            colour = line->pen().color();
        }
        if (!edge || edge->count() < 2) continue;
        QPolygonF points;
        for (const QPointF& p : edge->points())
            points << m_chart->mapToPosition(p, s);
        // An area's end stands at its last point, down to its lower line.
        if (lower && lower->count() > 0) points << m_chart->mapToPosition(lower->points().constLast(), s);
        colour.setAlpha(255);
        auto* item = new QGraphicsPathItem(Sweep(points, back, false), m_chart);
        item->setBrush(colour.darker(160));
        item->setPen(Qt::NoPen);
        item->setZValue(kFaceZ);
        item->setData(DepthPartKey, static_cast<int>(Part::Ribbon));
        m_items.append(item);
    }
}

void ChartDepth::AddRingEdges() {
    const QRectF plot = m_chart->plotArea();
    for (QAbstractSeries* s : m_chart->series()) {
        auto* ring = qobject_cast<QPieSeries*>(s);
        if (!ring) continue;
        // As QtCharts places the ring: the largest circle of the plot, scaled by the pie size.
        const double fit = std::min(plot.width(), plot.height()) / 2;
        const double outer = fit * ring->pieSize(), inner = fit * ring->holeSize();
        const QPointF centre(plot.left() + plot.width() * ring->horizontalPosition(),
                             plot.top() + plot.height() * ring->verticalPosition());
        // The ring's thickness is half its width, seen from the elevation.
        const double edge =
            (outer - inner) / 2 * std::cos(qDegreesToRadians(static_cast<double>(m_view.Elevation)));
        m_depth = edge;
        const QList<QPieSlice*> slices = ring->slices();
        for (qsizetype n = 0; n < slices.size(); ++n) {
            QPieSlice* slice = slices[n];
            if (slice->angleSpan() <= 0) continue;
            const auto at = [](QPointF c, double r, double degrees) {
                const double a = qDegreesToRadians(degrees);
                return c + QPointF(std::sin(a) * r, -std::cos(a) * r);
            };
            const double mid = slice->startAngle() + slice->angleSpan() / 2;
            const QPointF c =
                slice->isExploded() ? at(centre, outer * slice->explodeDistanceFactor(), mid) : centre;
            const int steps = std::max(2, static_cast<int>(slice->angleSpan() / 3));
            QPolygonF outline;
            for (int i = 0; i <= steps; ++i)
                outline << at(c, outer, slice->startAngle() + slice->angleSpan() * i / steps);
            for (int i = steps; i >= 0; --i)
                outline << at(c, inner, slice->startAngle() + slice->angleSpan() * i / steps);
            QColor colour = slice->color();
            auto* item = new QGraphicsPathItem(Sweep(outline, QPointF(0, edge), true), m_chart);
            item->setBrush(colour.darker(170));
            item->setPen(Qt::NoPen);
            item->setZValue(kFaceZ);
            item->setData(DepthPartKey, static_cast<int>(Part::RingEdge));
            item->setData(DepthIndexKey, static_cast<int>(n));
            m_items.append(item);
        }
    }
}

}  // namespace ovanta
