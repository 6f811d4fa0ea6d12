#include "charts/ChartView.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadialGradient>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "charts/ChartDepth.h"
#include "charts/ChartThinning.h"

namespace ovanta {

namespace {

QColor ToQColor(LookColour c) {
    return QColor(c.R, c.G, c.B);
}

const QColor kSeriesColours[] = {QColor(255, 64, 64),   QColor(64, 160, 255),  QColor(255, 200, 0),
                                 QColor(0, 200, 120),   QColor(200, 90, 255),  QColor(255, 140, 40),
                                 QColor(120, 255, 255), QColor(255, 120, 200), QColor(160, 200, 60)};

// Round steps for an axis between lo and hi: about six ticks, none finer than the labels show.
void NiceRange(double& lo, double& hi, double& step, double unit) {
    if (!(hi > lo)) {
        const double pad = std::max(1.0, std::abs(lo) * 0.1);
        lo -= pad;
        hi += pad;
    }
    const double raw = (hi - lo) / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    step = magnitude;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (magnitude * f >= raw) {
            step = magnitude * f;
            break;
        }
    step = std::max(step, unit);
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
}

// The range reaches past the labelled ends by `roomShare` of it, so that a mark drawn at an end
// lies whole inside the plot.
QCategoryAxis* ValueAxis(const ChartLook& look, double lo, double hi, const std::string& format,
                         const std::string& title, bool axisTitleTen, double roomShare) {
    auto* axis = new QCategoryAxis;
    double step = 1;
    NiceRange(lo, hi, step, AxisLabelUnit(format));
    const double room = (hi - lo) * roomShare;
    axis->setRange(lo - room, hi + room);
    axis->setStartValue(lo - room);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (double v = lo; v <= hi + step / 2; v += step) {
        const double value = std::abs(v) < step / 1e6 ? 0 : v;
        const AxisLabel formatted =
            format.empty() ? AxisLabel{std::to_string(static_cast<long long>(std::llround(value))), false}
                           : FormatAxisLabel(value, format);
        QString label = QString::fromStdString(formatted.Text).toHtmlEscaped();
        // Axis labels are rich text: a "[RED]" section shows red.
        if (formatted.Red) label = QStringLiteral("<font color=\"#ff0000\">%1</font>").arg(label);
        // Category labels must be unique; a repeat gets an invisible difference.
        while (axis->categoriesLabels().contains(label))
            label += QChar(0x200B);
        axis->append(label, value);
    }
    QFont font;
    font.setPointSize(look.AxisPoints);
    font.setBold(look.AxisBold);
    axis->setLabelsFont(font);
    axis->setLabelsColor(ToQColor(look.AxisLabelText));
    axis->setGridLineVisible(look.ValueGridlines);
    if (!title.empty()) {
        QFont titleFont;
        titleFont.setPointSize(axisTitleTen ? 10 : look.AxisPoints);
        axis->setTitleFont(titleFont);
        axis->setTitleBrush(ToQColor(look.AxisTitleText));
        axis->setTitleText(QString::fromStdString(title));
    }
    return axis;
}

// The points of a series, unwritten cells left out, smoothed when asked.
QList<QPointF> SeriesPoints(const std::vector<std::optional<double>>& cells, const std::vector<double>* base,
                            bool smoothed, int columns) {
    std::vector<CurvePoint> points;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i] && !base) continue;
        const double below = base ? (*base)[i] : 0;
        points.push_back({static_cast<double>(i + 1), below + cells[i].value_or(0)});
    }
    if (smoothed) points = SmoothedCurve(points);
    // More points than pixels: the lowest and highest of each pixel column.
    points = MinMaxPerColumn(points, columns);
    QList<QPointF> out;
    for (const CurvePoint& p : points)
        out.append(QPointF(p.X, p.Y));
    return out;
}

}  // namespace

// The title band: red, the tile laid over it, a red frame and a black shadow under the text.
class ChartTitleBand : public QLabel {
  public:
    using QLabel::QLabel;
    QImage Tile;
    ChartLook Look;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect band = rect();
        if (Look.TitleFill) {
            p.fillRect(band, Qt::red);
            if (Look.TitlePicture && !Tile.isNull()) p.fillRect(band, QBrush(QPixmap::fromImage(Tile)));
        }
        const int frame = Look.TitleThickFrame ? 4 : 1;
        p.setPen(QPen(Qt::red, frame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(band).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
        p.setFont(font());
        const QRect textRect = band.adjusted(8, 0, -8, 0);
        if (Look.TitleFill) {
            p.setPen(Qt::black);
            p.drawText(textRect.translated(2, 2), Qt::AlignVCenter | Qt::AlignLeft, text());
        }
        p.setPen(QColor(Look.TitleText.R, Look.TitleText.G, Look.TitleText.B));
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_title = new ChartTitleBand(this);
    m_title->setObjectName(QStringLiteral("ChartTitle"));
    m_title->setMargin(8);
    layout->addWidget(m_title);
    m_view = new QChartView(new QChart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_view, 1);
    setFocusProxy(m_view);
}

QChart* ChartView::Chart() const {
    return m_view->chart();
}

QString ChartView::TitleText() const {
    return m_title->text();
}

void ChartView::ApplyTitle() {
    m_title->Look = m_look;
    m_title->Tile = m_tile;
    m_title->setText(QString::fromStdString(FinishedTitle(m_data) + std::string(m_look.TitleSuffix)));
    QFont font = m_title->font();
    font.setBold(true);
    font.setPointSize(m_look.TitlePoints);
    m_title->setFont(font);
    m_title->update();
}

namespace {

void StyleBackground(QChart* chart, const ChartLook& look) {
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    switch (look.PageFill) {
        case ChartLook::Page::Gradient: {
            // Green at the edges towards black at the centre.
            QRadialGradient g(QPointF(0.5, 0.5), 0.75);
            g.setCoordinateMode(QGradient::ObjectMode);
            g.setColorAt(0, Qt::black);
            g.setColorAt(1, ToQColor(LookColours::Green));
            chart->setBackgroundBrush(g);
            break;
        }
        case ChartLook::Page::Solid:
            chart->setBackgroundBrush(ToQColor(look.PageColour));
            break;
        case ChartLook::Page::None:
            chart->setBackgroundVisible(false);
            break;
    }
    chart->setPlotAreaBackgroundVisible(look.PlotFill);
    chart->setPlotAreaBackgroundBrush(look.Flat ? ToQColor(look.WallColour) : QColor(64, 64, 64));
    chart->setPlotAreaBackgroundPen(look.WallPoints > 0 ? QPen(ToQColor(LookColours::Grey), look.WallPoints)
                                                        : QPen(Qt::NoPen));
}

// A line or an area of one drawn point shows the point as a mark.
bool HasLonePoint(const ChartData& d) {
    return std::any_of(d.Series.begin(), d.Series.end(), [](const ChartSeries& s) {
        return s.Kind != SeriesKind::Bar && std::count_if(s.Cells.begin(), s.Cells.end(),
                                                          [](const auto& c) { return c.has_value(); }) == 1;
    });
}

bool AllBars(const ChartData& d) {
    return !d.Series.empty() && std::all_of(d.Series.begin(), d.Series.end(),
                                            [](const ChartSeries& s) { return s.Kind == SeriesKind::Bar; });
}

// The category axis: category c at x = c + shift, labelled by its label or its number, about a
// dozen labels whatever the count.
QCategoryAxis* CategoryAxis(const ChartData& d, const ChartLook& look, double shift) {
    auto* xAxis = new QCategoryAxis;
    xAxis->setRange(0.5 + shift, std::max(1, d.Categories) + 0.5 + shift);
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int every = std::max(1, (d.Categories + 11) / 12);
    for (int c = 1; c <= d.Categories; c += every) {
        const bool labelled = static_cast<std::size_t>(c - 1) < d.CategoryLabels.size();
        QString label = labelled ? QString::fromStdString(d.CategoryLabels[static_cast<std::size_t>(c - 1)])
                                 : QString::number(c);
        while (xAxis->categoriesLabels().contains(label))
            label += QChar(0x200B);
        xAxis->append(label, c + shift);
    }
    QFont xFont;
    xFont.setPointSize(look.AxisPoints);
    xFont.setBold(look.AxisBold);
    xAxis->setLabelsFont(xFont);
    xAxis->setLabelsColor(ToQColor(look.AxisLabelText));
    xAxis->setGridLineVisible(false);
    if (!d.CategoryTitle.empty()) {
        QFont titleFont;
        titleFont.setPointSize(look.AxisPoints);
        xAxis->setTitleFont(titleFont);
        xAxis->setTitleBrush(ToQColor(look.AxisTitleText));
        xAxis->setTitleText(QString::fromStdString(d.CategoryTitle));
    }
    return xAxis;
}

// The range of what the series draw on each axis (0 always inside).
void SeriesRanges(const ChartData& d, double lo[2], double hi[2]) {
    bool any[2] = {false, false};
    lo[0] = lo[1] = hi[0] = hi[1] = 0;
    std::vector<double> stackBase(static_cast<std::size_t>(d.Categories), 0.0);
    for (const ChartSeries& s : d.Series) {
        const int a = s.Secondary && d.SecondaryShown ? 1 : 0;
        for (std::size_t i = 0; i < s.Cells.size(); ++i) {
            if (!s.Cells[i] && !d.Stacked) continue;
            double v = s.Cells[i].value_or(0);
            if (d.Stacked) v += stackBase[i];
            lo[a] = any[a] ? std::min(lo[a], v) : std::min(0.0, v);
            hi[a] = any[a] ? std::max(hi[a], v) : std::max(0.0, v);
            any[a] = true;
        }
        if (d.Stacked)
            for (std::size_t i = 0; i < s.Cells.size() && i < stackBase.size(); ++i)
                stackBase[i] += s.Cells[i].value_or(0);
    }
}

// The ring: a hole of half the radius, slices pulled out by a tenth, each slice's share outside.
void AddRing(QChart* chart, const ChartData& d, const ChartLook& look) {
    auto* ring = new QPieSeries;
    ring->setPieSize(0.7);
    ring->setHoleSize(0.35);
    const std::vector<std::string> shares = RingShareLabels(d);
    const QColor labelColour = look.PageFill == ChartLook::Page::Gradient ? ToQColor(LookColours::Yellow)
                                                                          : ToQColor(LookColours::Blue);
    QFont labelFont;
    labelFont.setPointSize(10);
    labelFont.setBold(true);
    for (std::size_t n = 0; n < d.Series.size(); ++n) {
        const ChartSeries& s = d.Series[n];
        const double value = !s.Cells.empty() && s.Cells[0] && *s.Cells[0] > 0 ? *s.Cells[0] : 0.0;
        auto* slice = ring->append(QString::fromStdString(s.Name), value);
        slice->setColor(kSeriesColours[n % std::size(kSeriesColours)]);
        slice->setBorderColor(Qt::black);
        slice->setExploded(true);
        slice->setExplodeDistanceFactor(0.1);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelFont(labelFont);
        slice->setLabelColor(labelColour);
        slice->setLabelBrush(labelColour);
        if (!shares.empty()) slice->setLabel(QString::fromStdString(shares[n]));
        slice->setLabelVisible(!shares.empty() && value > 0);
    }
    if (shares.empty()) {
        // Nothing to share out: an empty grey ring.
        auto* empty = ring->append(QString(), 1);
        empty->setColor(ToQColor(LookColours::Grey));
        empty->setBorderColor(Qt::black);
    }
    chart->addSeries(ring);
    const QList<QLegendMarker*> markers = chart->legend()->markers(ring);
    for (qsizetype i = 0; i < markers.size(); ++i) {
        if (static_cast<std::size_t>(i) < d.Series.size())
            markers[i]->setLabel(QString::fromStdString(d.Series[static_cast<std::size_t>(i)].Name));
        else
            markers[i]->setVisible(false);
    }
}

}  // namespace

int ChartView::PlotColumns() const {
    // The widget's own width: set by a resize even before the layout places the chart.
    return std::max(60, width() - 140);
}

void ChartView::Show(const ChartData& built, const ChartLook& look, int penWidth) {
    m_data = built;
    m_look = look;
    m_penWidth = penWidth;
    ApplyTitle();

    auto* chart = new QChart;
    StyleBackground(chart, look);

    // What is drawn: neighbours merged to one per two pixels, percent stacks as shares.
    // Bars of several series share their category's width: fewer categories for them.
    const bool barsOnly = m_data.Kind == ChartKind::Series && AllBars(m_data);
    const int perCategory = barsOnly ? std::max<int>(2, static_cast<int>(m_data.Series.size())) : 2;
    ChartData d = MergeCategories(m_data, PlotColumns() / perCategory);
    if (d.PercentStacked) {
        const std::vector<std::vector<double>> shares = PercentShares(d);
        for (std::size_t s = 0; s < d.Series.size(); ++s)
            for (std::size_t c = 0; c < d.Series[s].Cells.size(); ++c)
                d.Series[s].Cells[c] = shares[s][c];
    }

    // The ring keeps its own view in both looks; the high-low chart is flat in both.
    const ViewAngles view = d.View.value_or(look.View);
    const bool deep = d.Kind != ChartKind::HighLowClose && !DepthStep(view).isNull();
    const double wallPixels = look.WallPoints * logicalDpiY() / 72.0;
    if (deep && d.Kind == ChartKind::Series) {
        // The depth layer draws the wall and the base; room above and to the right for them.
        chart->setPlotAreaBackgroundVisible(false);
        const QPointF room = DepthRoom(view, wallPixels);
        QMargins margins = chart->margins();
        margins.setTop(std::max(margins.top(), static_cast<int>(std::ceil(-room.y()))));
        margins.setRight(std::max(margins.right(), static_cast<int>(std::ceil(room.x()))));
        chart->setMargins(margins);
    }
    if (d.Kind == ChartKind::Ring) {
        AddRing(chart, d, look);
    } else {
        double lo[2], hi[2];
        SeriesRanges(d, lo, hi);
        if (d.PercentStacked) {
            lo[0] = 0;
            hi[0] = 1;
        }
        const bool bars = d.Kind == ChartKind::Series && AllBars(d);
        // Bars stand at x = index from 0; the other kinds at x = category number.
        QCategoryAxis* xAxis = CategoryAxis(d, look, bars ? -1 : 0);
        chart->addAxis(xAxis, Qt::AlignBottom);
        // A lone point's mark (as AddSeries sizes it) needs its radius of room at either end, a
        // line at an end (a win rate at its floor) half its pen: the plot would cut off the rest.
        double roomShare = 0;
        if (d.Kind == ChartKind::Series && !bars) {
            int pen = m_penWidth;
            bool lines = false;
            for (const ChartSeries& s : d.Series) {
                pen = std::max(pen, s.PenPoints);
                lines = lines || s.Kind == SeriesKind::Line;
            }
            double room = lines ? pen / 2.0 + 2.0 : 0.0;
            if (HasLonePoint(d)) room = (3.0 * pen + 4.0) / 2.0 + pen + 6.0;
            roomShare = room / std::max(100, height() - 110);
        }
        QCategoryAxis* yAxis =
            ValueAxis(look, lo[0], hi[0], d.ValueFormat, d.ValueTitle, !d.ValueTitle.empty(), roomShare);
        chart->addAxis(yAxis, Qt::AlignLeft);
        QCategoryAxis* y2Axis = nullptr;
        if (d.SecondaryShown) {
            y2Axis = ValueAxis(look, lo[1], hi[1], d.SecondaryFormat, d.SecondaryTitle, true, roomShare);
            y2Axis->setGridLineVisible(false);
            chart->addAxis(y2Axis, Qt::AlignRight);
        }
        if (d.Kind == ChartKind::HighLowClose)
            AddHighLowClose(chart, d, xAxis, yAxis);
        else if (bars)
            AddBars(chart, d, xAxis, yAxis, deep && d.Cylinders);
        else
            AddSeries(chart, d, xAxis, yAxis, y2Axis);
    }

    QLegend* legend = chart->legend();
    legend->setVisible(d.LegendShown);
    legend->setAlignment(Qt::AlignBottom);
    legend->setBackgroundVisible(look.LegendFill);
    QFont legendFont;
    legendFont.setPointSize(look.LegendPoints);
    legend->setFont(legendFont);
    legend->setLabelColor(ToQColor(look.LegendText));
    for (QLegendMarker* marker : legend->markers())
        if (marker->label().isEmpty()) marker->setVisible(false);

    m_depth = deep ? new ChartDepth(chart, view, wallPixels) : nullptr;
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
}

void ChartView::AddHighLowClose(QChart* chart, const ChartData& d, QAbstractAxis* x, QAbstractAxis* y) {
    // One mark per category: a line from low to high and a tick at the close (open = close).
    auto* marks = new QCandlestickSeries;
    marks->setBodyOutlineVisible(true);
    marks->setCapsVisible(false);
    marks->setBodyWidth(0.7);
    marks->setMaximumColumnWidth(40);
    marks->setMinimumColumnWidth(1);
    // Yellow on the dark plot, dark blue on the flat look's pale yellow.
    const QColor colour = m_look.Flat ? QColor(0, 0, 160) : kSeriesColours[2];
    marks->setIncreasingColor(colour);
    marks->setDecreasingColor(colour);
    marks->setPen(
        QPen(colour, std::max(1, std::min(m_penWidth, 3 * PlotColumns() / std::max(1, 2 * d.Categories)))));
    for (int c = 0; c < d.Categories; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const auto high = d.Series[0].Cells[at], low = d.Series[1].Cells[at], close = d.Series[2].Cells[at];
        if (!high || !low || !close) continue;
        marks->append(new QCandlestickSet(*close, *high, *low, *close, c + 1));
    }
    chart->addSeries(marks);
    // The marks take plain value axes only: hidden twins of the shown ones carry them.
    for (QAbstractAxis* shown : {x, y}) {
        auto* twin = new QValueAxis;
        const auto* value = static_cast<const QValueAxis*>(shown);
        twin->setRange(value->min(), value->max());
        twin->setVisible(false);
        chart->addAxis(twin, shown == x ? Qt::AlignBottom : Qt::AlignLeft);
        marks->attachAxis(twin);
    }
}

void ChartView::AddBars(QChart* chart, const ChartData& d, QAbstractAxis* x, QAbstractAxis* y,
                        bool cylinders) {
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.8);
    // Cylinders are drawn whole by the depth layer; the bars stay, unseen, for the axes.
    bars->setProperty("cylinders", cylinders);
    for (std::size_t n = 0; n < d.Series.size(); ++n) {
        const ChartSeries& s = d.Series[n];
        auto* set = new QBarSet(QString::fromStdString(s.Name));
        for (int c = 0; c < d.Categories; ++c) {
            const auto at = static_cast<std::size_t>(c);
            set->append(at < s.Cells.size() ? s.Cells[at].value_or(0) : 0);
        }
        const QColor colour = kSeriesColours[n % std::size(kSeriesColours)];
        set->setColor(colour);
        // Thin bars without an outline, so that the outline does not cover the colour.
        if (d.Categories * static_cast<int>(d.Series.size()) * 6 > PlotColumns())
            set->setPen(Qt::NoPen);
        else
            set->setBorderColor(colour.darker());
        if (cylinders) {
            set->setColor(QColor(colour.red(), colour.green(), colour.blue(), 0));
            set->setPen(Qt::NoPen);
        }
        bars->append(set);
    }
    chart->addSeries(bars);
    bars->attachAxis(x);
    bars->attachAxis(y);
    if (cylinders) {
        const QList<QLegendMarker*> markers = chart->legend()->markers(bars);
        for (qsizetype n = 0; n < markers.size(); ++n)
            markers[n]->setBrush(kSeriesColours[static_cast<std::size_t>(n) % std::size(kSeriesColours)]);
    }
}

void ChartView::AddSeries(QChart* chart, const ChartData& d, QAbstractAxis* xAxis, QAbstractAxis* yAxis,
                          QAbstractAxis* y2Axis) {
    const int columns = PlotColumns();
    // Areas first so that lines stay in front.
    std::vector<double> base(static_cast<std::size_t>(d.Categories), 0.0);
    std::vector<QAbstractSeries*> areas, lines;
    for (std::size_t n = 0; n < d.Series.size(); ++n) {
        const ChartSeries& s = d.Series[n];
        const QColor colour = kSeriesColours[n % std::size(kSeriesColours)];
        const bool secondary = s.Secondary && d.SecondaryShown;
        // A line through one point has no length, an area over one point no width: the point
        // itself is drawn as a mark in the series' colour.
        const auto pointMark = [&](QLineSeries* line) {
            line->setPen(QPen(colour, s.PenPoints > 0 ? s.PenPoints : m_penWidth));
            line->setName(QString::fromStdString(s.Name));
            line->setProperty("secondary", secondary);
            if (line->count() == 1) {
                line->setPointsVisible(true);
                line->setMarkerSize(3.0 * line->pen().widthF() + 4.0);
            }
        };
        if (s.Kind != SeriesKind::Area) {
            auto* line = new QLineSeries;
            line->append(SeriesPoints(s.Cells, nullptr, d.Smoothed, columns));
            pointMark(line);
            lines.push_back(line);
        } else if (const QList<QPointF> points =
                       SeriesPoints(s.Cells, d.Stacked ? &base : nullptr, d.Smoothed, columns);
                   points.size() == 1) {
            auto* point = new QLineSeries;
            point->append(points);
            pointMark(point);
            areas.push_back(point);
            if (d.Stacked)
                for (std::size_t i = 0; i < s.Cells.size() && i < base.size(); ++i)
                    base[i] += s.Cells[i].value_or(0);
        } else {
            auto* upper = new QLineSeries;
            auto* lower = new QLineSeries;
            const std::vector<double>* below = d.Stacked ? &base : nullptr;
            upper->append(SeriesPoints(s.Cells, below, d.Smoothed, columns));
            if (below) {
                std::vector<std::optional<double>> zeros(s.Cells.size(), 0.0);
                lower->append(SeriesPoints(zeros, below, d.Smoothed, columns));
            } else {
                for (const QPointF& p : upper->points())
                    lower->append(p.x(), 0);
            }
            auto* area = new QAreaSeries(upper, lower);
            // An area series does not own its boundary lines.
            upper->setParent(area);
            lower->setParent(area);
            QColor fill = colour;
            fill.setAlpha(d.Stacked ? 230 : 170);
            area->setBrush(fill);
            area->setPen(QPen(colour.darker(), 2));
            area->setName(QString::fromStdString(s.Name));
            area->setProperty("secondary", secondary);
            areas.push_back(area);
            if (d.Stacked)
                for (std::size_t i = 0; i < s.Cells.size() && i < base.size(); ++i)
                    base[i] += s.Cells[i].value_or(0);
        }
    }
    auto add = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(series->property("secondary").toBool() && y2Axis ? y2Axis : yAxis);
    };
    for (auto* list : {&areas, &lines})
        for (QAbstractSeries* series : *list)
            add(series);
    // The legend lists the series in their own order. Where a line comes before an area, the drawn
    // series keep their order (lines in front) and empty stand-ins, added in the series' order,
    // carry the legend.
    bool lineBeforeArea = false;
    for (std::size_t n = 1; n < d.Series.size(); ++n)
        if (d.Series[n].Kind == SeriesKind::Area && d.Series[n - 1].Kind != SeriesKind::Area)
            lineBeforeArea = true;
    if (!lineBeforeArea) return;
    for (QAbstractSeries* series : chart->series())
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setVisible(false);
    std::size_t nextArea = 0, nextLine = 0;
    for (const ChartSeries& s : d.Series) {
        QAbstractSeries* drawn = s.Kind == SeriesKind::Area ? areas[nextArea++] : lines[nextLine++];
        QAbstractSeries* standIn = nullptr;
        if (auto* area = qobject_cast<QAreaSeries*>(drawn)) {
            auto* edge = new QLineSeries;
            auto* empty = new QAreaSeries(edge);
            edge->setParent(empty);
            empty->setBrush(area->brush());
            empty->setPen(area->pen());
            standIn = empty;
        } else {
            auto* empty = new QLineSeries;
            empty->setPen(static_cast<QLineSeries*>(drawn)->pen());
            standIn = empty;
        }
        standIn->setName(drawn->name());
        standIn->setProperty("secondary", drawn->property("secondary"));
        standIn->setProperty("legendOnly", true);
        add(standIn);
    }
}

void ChartView::SetPenWidth(int penWidth) {
    m_penWidth = penWidth;
    for (QAbstractSeries* s : m_view->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(s)) {
            QPen pen = line->pen();
            pen.setWidth(penWidth);
            line->setPen(pen);
        }
}

QImage ChartView::Picture(QSize size) {
    if (size.isEmpty()) size = this->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void ChartView::Render(QPainter& painter, const QRectF& target) {
    const QSize own = size().isEmpty() ? QSize(1024, 768) : size();
    if (size() != own) resize(own);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / own.width(), target.height() / own.height());
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    painter.restore();
}

}  // namespace ovanta
