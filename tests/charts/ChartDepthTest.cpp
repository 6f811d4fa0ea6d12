/*
 * Shows charts in a ChartView and measures the items in its scene, where the depth and QtCharts'
 * own drawing can be compared. A test builds its data, calls Show with a look, then Settle, and
 * only then collects items: PartItems finds the depth's paths by the tag in their item data,
 * DrawnBars finds the bars by their shape. What they return describes the scene at that moment, so
 * another Show or a resize needs a new Settle and a new collection. The first number given to
 * DefaultLook chooses depth with 0 and the flat look with -1.
 */
#include <gtest/gtest.h>
#include <QBarSet>
#include <QChart>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <cmath>

#include "ChartRows.h"
#include "charts/ChartDepth.h"
#include "charts/ChartView.h"
#include "charts/LogErrorCharts.h"
#include "support/Screenshot.h"

// The depth that the three-dimensional look draws around the QtCharts series.

namespace ovanta {
namespace {

using Part = ChartDepth::Part;

// The isValid check matters: an untagged path gives an invalid QVariant, whose toInt is 0 and
// would match a part numbered 0. The scene keeps ownership of the items.
std::vector<QGraphicsPathItem*> PartItems(const ChartView& view, Part part) {
    std::vector<QGraphicsPathItem*> found;
    for (QGraphicsItem* item : view.Chart()->scene()->items())
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item);
            path && path->data(ChartDepth::DepthPartKey).isValid() &&
            path->data(ChartDepth::DepthPartKey).toInt() == static_cast<int>(part))
            found.push_back(path);
    return found;
}

// The bars as QtCharts draws them: filled rectangles inside the plot.
std::vector<QRectF> DrawnBars(const ChartView& view) {
    // One pixel of margin, so that rounding does not drop a bar that touches the plot's edge.
    const QRectF plot =
        view.Chart()->mapToScene(view.Chart()->plotArea()).boundingRect().adjusted(-1, -1, 1, 1);
    std::vector<QRectF> bars;
    for (QGraphicsItem* item : view.Chart()->scene()->items())
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item); rect && rect->isVisible()) {
            const QRectF r = rect->mapToScene(rect->rect()).boundingRect();
            // The height limit leaves out bars of value 0, the width limit rectangles that take up
            // half the plot or more.
            if (r.height() > 0.5 && r.width() < plot.width() / 2 && plot.contains(r)) bars.push_back(r);
        }
    return bars;
}

// Paths are kept in their item's own coordinates; only in the scene can their corners be held
// against the rectangles of DrawnBars.
QPolygonF ScenePolygon(const QGraphicsPathItem* item) {
    return item->mapToScene(item->path().toFillPolygon());
}

bool Near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1.0 && std::abs(a.y() - b.y()) < 1.0;
}

// Equal to a pixel's precision.
bool SameColour(const QColor& a, const QColor& b) {
    // Each channel may be off by 2, so 200 matches 202 but not 203; alpha is not compared.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

ChartData TwoSeriesOfBars() {
    ChartData d = DefaultChartData("Bars");
    // Six cells but five visible bars, as the 0.0 has no height. The -15.0 puts one bar below the
    // zero line.
    d.Series = {{"Up", SeriesKind::Bar, false, 0, {30.0, 0.0, 50.0}},
                {"Down", SeriesKind::Bar, false, 0, {20.0, -15.0, 40.0}}};
    d.GrowCategories(3);
    return d;
}

// Waits for the layout to place the plot and the depth to follow it.
void Settle(ChartView& view) {
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Chart()->plotArea().isEmpty(); }))
        << "the plot was never placed";
    // Handles what is still queued once the plot has a size. After a resize the plot is already
    // there and the wait ends at once, so it is this call that brings the new layout through.
    QCoreApplication::processEvents();
}

// Every written bar gets a top face on its top edge and a side face on its right edge, both
// going back up and to the right; at any size of the window.
void ExpectFacesOnBars(const ChartView& view, int bars) {
    const std::vector<QRectF> drawn = DrawnBars(view);
    ASSERT_EQ(static_cast<int>(drawn.size()), bars) << "the unwritten bar is not drawn";
    const std::vector<QGraphicsPathItem*> tops = PartItems(view, Part::BarTop);
    const std::vector<QGraphicsPathItem*> sides = PartItems(view, Part::BarSide);
    ASSERT_EQ(static_cast<int>(tops.size()), bars);
    ASSERT_EQ(static_cast<int>(sides.size()), bars);
    for (const QRectF& bar : drawn) {
        // Finds the face whose first two corners lie on the edge from a to b, and returns the step
        // from corner 0 to corner 3, which is the way the face goes back. With no match the step
        // is (0, 0), and the check for more than 3 pixels fails.
        const auto onBar = [&](const std::vector<QGraphicsPathItem*>& faces, QPointF a, QPointF b) {
            for (const QGraphicsPathItem* face : faces) {
                const QPolygonF p = ScenePolygon(face);
                if (p.size() >= 4 && Near(p[0], a) && Near(p[1], b)) return p[3] - p[0];
            }
            return QPointF();
        };
        // The order of the corners counts: a top face starts from left to right, a side face from
        // top to bottom.
        const QPointF top = onBar(tops, bar.topLeft(), bar.topRight());
        const QPointF side = onBar(sides, bar.topRight(), bar.bottomRight());
        EXPECT_GT(top.x(), 3) << "a top face on the bar at " << bar.x();
        EXPECT_LT(top.y(), -3) << "going back upwards";
        EXPECT_NEAR(top.x(), -top.y(), 0.5) << "rotation 60 and elevation 30 go back as far right as up";
        EXPECT_EQ(side, top) << "the side goes back as the top";
    }
}

TEST(ChartDepth, BarsGetTopAndSideFacesThatFollowAResize) {
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(900, 700);
    view.Show(TwoSeriesOfBars(), DefaultLook({0, -1, 900, 96}, backdrop), 4);
    Settle(view);
    ASSERT_NE(view.Depth(), nullptr);
    ExpectFacesOnBars(view, 5);
    EXPECT_FALSE(PartItems(view, Part::Wall).empty());
    EXPECT_FALSE(PartItems(view, Part::Base).empty());
    test::SaveScreenshot(view, "charts/depth-bars");

    // Wider and lower than before, so faces left at their old places would no longer meet the
    // edges of the bars.
    view.resize(1200, 500);
    Settle(view);
    ExpectFacesOnBars(view, 5);
}

TEST(ChartDepth, TheFlatLookShowsNone) {
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(900, 700);
    view.Show(TwoSeriesOfBars(), DefaultLook({0, -1, 900, 96}, backdrop), 4);
    Settle(view);
    // Makes sure that there was depth to remove; otherwise the empty lists below would say nothing
    // about the change of look.
    ASSERT_FALSE(PartItems(view, Part::BarTop).empty());
    view.Show(TwoSeriesOfBars(), DefaultLook({-1, -1, 900, 96}, backdrop), 4);
    Settle(view);
    EXPECT_EQ(view.Depth(), nullptr);
    for (const Part part : {Part::Wall, Part::Base, Part::BarTop, Part::BarSide, Part::Ribbon})
        EXPECT_TRUE(PartItems(view, part).empty()) << static_cast<int>(part);
    EXPECT_EQ(DrawnBars(view).size(), 5u) << "the flat bars are QtCharts' own";
}

TEST(ChartDepth, LinesAndAreasGetRibbons) {
    ChartData d = DefaultChartData("Ribbons");
    // "Lone" has a gap on either side of its only value, so it has no stretch of line that could
    // go back.
    d.Series = {{"Line", SeriesKind::Line, false, 0, {1.0, 3.0, 2.0}},
                {"Area", SeriesKind::Area, false, 0, {2.0, 1.0, 4.0}},
                {"Lone", SeriesKind::Line, false, 0, {std::nullopt, 2.0, std::nullopt}}};
    d.GrowCategories(3);
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(900, 700);
    view.Show(d, DefaultLook({0, -1, 900, 96}, backdrop), 4);
    Settle(view);
    EXPECT_EQ(PartItems(view, Part::Ribbon).size(), 2u) << "a lone point has no ribbon";
}

// Tournament seats stand as columns: drawn whole by the depth, inside the width of their bar.
TEST(ChartDepth, CylindersStandOnTheirBars) {
    ChartData d = TwoSeriesOfBars();
    d.Cylinders = true;
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(900, 700);
    view.Show(d, DefaultLook({0, -1, 900, 96}, backdrop), 4);
    Settle(view);
    const std::vector<QGraphicsPathItem*> columns = PartItems(view, Part::Cylinder);
    ASSERT_EQ(columns.size(), 5u);
    // The step in pixels from a front corner to the matching back corner; its y is negative, as
    // the depth goes upwards.
    const QPointF back = DepthStep({60, 30}) * view.Depth()->Depth();
    // Where the bar of "Up" in the third category stands (QtCharts' own bars are see-through).
    QChart* chart = view.Chart();
    auto* series = chart->series().value(0);
    // The third category has index 2, and "Up", the first of two series, takes 1.6 to 2.0 on the
    // axis. The two points are the top left and bottom right corners of its bar.
    const QPointF left = chart->mapToPosition(QPointF(2 - 0.4, 50), series);
    const QPointF right = chart->mapToPosition(QPointF(2, 0), series);
    bool found = false;
    for (const QGraphicsPathItem* column : columns) {
        const QRectF r = column->mapToScene(column->path().boundingRect()).boundingRect();
        // The column is picked by its place: its foot must be on the zero line and its sides
        // within the bar, widened on the right by the step back.
        if (std::abs(r.bottom() - right.y()) > 1 || r.left() < left.x() - 1 ||
            r.right() > right.x() + back.x() + 1)
            continue;
        found = true;
        EXPECT_NEAR(r.top(), left.y() + back.y(), 1)
            << "the column's top is the circle of the bar's top face";
    }
    EXPECT_TRUE(found);
    test::SaveScreenshot(view, "charts/depth-cylinders");
}

// The ring gets an edge under every slice, in both looks; the edge lies below the slice that
// QtCharts draws.
TEST(ChartDepth, TheRingHasItsEdgeInBothLooks) {
    test::ChartRow hand;
    // The codes add up to 360, so in a full ring each code is also its slice's angle in degrees.
    // The code 0 has no share and no edge, which leaves eight.
    hand.codes = {{1, 0}, {2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 50}, {13, 60}, {10, 70}, {11, 80}};
    const ChartData d = BuildErrorSummaryChart(test::ChartColumns({hand}));
    ChartView view;
    view.resize(900, 700);
    for (const std::int16_t flat : {std::int16_t{0}, std::int16_t{-1}}) {
        std::int16_t backdrop = -1;
        view.Show(d, DefaultLook({flat, -1, 900, 96}, backdrop), 4);
        Settle(view);
        ASSERT_NE(view.Depth(), nullptr) << flat;
        EXPECT_EQ(PartItems(view, Part::RingEdge).size(), 8u) << "one edge per slice with a share";
        // Straight down from the ring's centre: the slice, then its edge.
        auto* ring = qobject_cast<QPieSeries*>(view.Chart()->series().value(0));
        ASSERT_NE(ring, nullptr);
        QPieSlice* bottom = nullptr;
        // Angles run clockwise from the top, so 180 is straight down. The half-open test matches
        // one slice even where two meet at 180, and passes over a slice of no width.
        for (QPieSlice* slice : ring->slices())
            if (slice->startAngle() <= 180 && slice->startAngle() + slice->angleSpan() > 180) bottom = slice;
        ASSERT_NE(bottom, nullptr);
        const QRectF plot = view.Chart()->plotArea();
        const double outer = std::min(plot.width(), plot.height()) / 2 * ring->pieSize();
        const double mid = qDegreesToRadians(bottom->startAngle() + bottom->angleSpan() / 2);
        // The slice is pulled out by a tenth of the radius along its middle angle, so its centre
        // is not the plot's. Sine goes to x and minus cosine to y, as angle 0 points up while y
        // grows downwards.
        const QPointF centre = plot.center() + QPointF(std::sin(mid), -std::cos(mid)) * outer * 0.1;
        // Beside the label's arm, which leaves the slice at its middle.
        const double beside = qDegreesToRadians(bottom->startAngle() + bottom->angleSpan() / 4);
        const QPointF rim = centre + QPointF(std::sin(beside), -std::cos(beside)) * outer;
        const QImage picture = view.Picture();
        QGraphicsView* shown = view.Chart()->scene()->views().value(0);
        const auto pixel = [&](QPointF chartPoint) {
            // From the chart to the scene, to the graphics view and then to the ChartView, which
            // is what the picture covers.
            const QPoint at = shown->mapTo(&view, shown->mapFromScene(view.Chart()->mapToScene(chartPoint)));
            return QColor(picture.pixel(at));
        };
        // Four pixels above the rim is still the slice; half the depth below it is the middle of
        // the edge, in the slice's colour made darker.
        EXPECT_TRUE(SameColour(pixel(rim - QPointF(0, 4)), bottom->color())) << flat;
        EXPECT_TRUE(
            SameColour(pixel(rim + QPointF(0, view.Depth()->Depth() / 2)), bottom->color().darker(170)))
            << flat;
    }
    test::SaveScreenshot(view, "charts/depth-ring-flat");
}

}  // namespace
}  // namespace ovanta
