/*
 * Drives the charts window through its tools and reads back the chart data, the messages and the
 * no-data panel. The ChartKinds tests prepare a database, a script file or a request before the
 * window opens; the ChartViewKinds tests hand data straight to a ChartView and look at the series
 * and pixels it makes. A modal window blocks its caller, so the code that works on it is queued
 * with a zero timer before the call. The counter of log reads shows which charts leave the log
 * alone.
 */
#include <QLegend>
#include <QLegendMarker>

#include "ChartsWindowFixture.h"

// The charts of the log, the journal and the test scripts in the window, over a seeded log.

namespace ovanta {
namespace {

// Adds nothing of its own; it gives these tests their suite name over the fixture that supplies
// the window, the data directory and the database.
class ChartKinds : public test::ChartsWindow {};

using test::From;
using test::Row;

TEST_F(ChartKinds, EveryLogChartFromItsToolOverTheFixtureLogInBothLooks) {
    for (const LogRow& row : test::ChartFixtureRows(11))
        ASSERT_TRUE(services.Database.AppendRow(row));
    game.Player().CurrentLogScope = 4;
    auto w = Open();
    struct Tool {
        const char* name;
        const char* picture;
    };
    const Tool tools[] = {
        {"Sessions", "sessions"},
        {"True Count Hands Played", "count-true-hands"},
        {"True Count Dollars Bet (Initial)", "count-true-bet"},
        {"True Count Dollars Won", "count-true-won"},
        {"True Count Advantage (IBA)", "count-true-advantage"},
        {"Running Count Hands Played", "count-running-hands"},
        {"Running Count Dollars Bet (Initial)", "count-running-bet"},
        {"Running Count Dollars Won", "count-running-won"},
        {"Running Count Advantage (IBA)", "count-running-advantage"},
        {"Deck Depth Hands Played", "depth-hands"},
        {"Deck Depth Dollars Bet (Initial)", "depth-bet"},
        {"Deck Depth Dollars Won", "depth-won"},
        {"Deck Depth Advantage (IBA)", "depth-advantage"},
        {"Error Rate", "error-rate"},
        {"Playing Errors", "playing-errors"},
        {"Over/Under Errors", "over-under-errors"},
        {"Betting Errors", "betting-errors"},
        {"Error Summary", "error-summary"},
        {"Side Bets", "side-bets"},
        {"Tournament", "tournament"},
        {"Tournament Summary", "tournament-summary"},
        {"Counts vs. Bankroll", "counts-vs-bankroll"},
    };
    std::vector<int> categories;
    // The order of the table counts: categories is filled in step with it, and the checks below
    // need "Tournament" at index 19 and "Counts vs. Bankroll" at the end.
    for (const Tool& t : tools) {
        w->ClickTool(t.name);
        EXPECT_TRUE(w->Tool(t.name)->isChecked()) << t.name;
        EXPECT_FALSE(w->NoDataShown()) << t.name;
        EXPECT_EQ(w->View().Data().Name, t.name);
        EXPECT_GT(w->View().Data().Categories, 0) << t.name;
        categories.push_back(w->View().Data().Categories);
        test::SaveScreenshot(*w, QStringLiteral("charts/%1").arg(QString::fromLatin1(t.picture)));
    }
    EXPECT_LE(categories.back(), 61) << "thinned to the grouped points";
    EXPECT_GE(categories.back(), 55);
    EXPECT_EQ(categories[19], 9) << "the tournament's nine seat rows";
    w->ClickTool("Three-D");
    // A second pass in the other look: it may change the drawing, but the number of categories
    // must stay what the first pass noted.
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        w->ClickTool(tools[i].name);
        EXPECT_TRUE(w->View().Look().Flat);
        EXPECT_EQ(w->View().Data().Categories, categories[i]) << tools[i].name;
    }
    // No click is needed for this picture, as the loop ended on that chart.
    test::SaveScreenshot(*w, "charts/counts-vs-bankroll-flat");
    w->ClickTool("Error Summary");
    test::SaveScreenshot(*w, "charts/error-summary-flat");
    // Refusals are collected in Texts, so an empty list means that no tool in either pass put up a
    // message.
    EXPECT_TRUE(Texts().empty());
}

// "Error Summary" reads its codes at the scope's last counted row alone: the ring is the one
// built from every row's codes, for each scope, a player's trips included.
TEST_F(ChartKinds, ErrorSummaryReadsOnlyTheLastCountedRowsCodes) {
    for (const LogRow& row : test::ChartFixtureRows(11))
        ASSERT_TRUE(services.Database.AppendRow(row));
    const unsigned summary = LogChartColumnsFor("Error Summary");
    // The comparison below has a point only if the tool really asks for the codes of the last row
    // alone.
    ASSERT_NE(summary & kChartColumnsErrorsAtLastRow, 0u);
    for (const std::int16_t scope : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}, std::int16_t{4}}) {
        const auto conditions = ChartScopeConditions(scope, test::kPlayer, 1, 1, std::nullopt);
        LogChartColumns lastOnly, every;
        std::string error;
        ASSERT_TRUE(
            ReadLogChartColumns({services.Database.Path(), conditions, unsigned{summary}}, lastOnly, error))
            << error;
        ASSERT_TRUE(ReadLogChartColumns({services.Database.Path(), conditions, unsigned{kChartColumnsErrors}},
                                        every, error))
            << error;
        const ChartData a = BuildErrorSummaryChart(lastOnly);
        const ChartData b = BuildErrorSummaryChart(every);
        ASSERT_EQ(a.Series.size(), b.Series.size());
        for (std::size_t s = 0; s < a.Series.size(); ++s)
            EXPECT_EQ(a.Series[s].Cells, b.Series[s].Cells) << "scope " << scope << " series " << s;
        EXPECT_EQ(a.Categories, b.Categories) << "scope " << scope;
        // Two empty charts would compare equal as well, so for one scope the ring must also have a
        // share above 0.
        if (scope == 4) {
            ASSERT_FALSE(a.Series.empty());
            EXPECT_TRUE(std::any_of(a.Series.begin(), a.Series.end(), [](const ChartSeries& s) {
                return !s.Cells.empty() && s.Cells[0].value_or(0) > 0;
            })) << "the fixture's last hand has codes";
        }
    }
}

TEST_F(ChartKinds, DamagedRowsReadThroughTheLogDrawDefinedValues) {
    std::vector<LogRow> rows;
    // Where char is signed, 200 and 255 are stored as negative numbers. The chart is still
    // expected to draw both as 100, the highest rate there is.
    const int codes[] = {200, 255, 0, 25};
    // Both values lie far outside the counts that a chart has categories for, so the count chart
    // must come out with none.
    const std::int16_t counts[] = {5000, -300, 5000, -300};
    // -7 is left out, while 30000 and 150 are counted in the last category along with 100. That
    // makes one category "100" with 3 hands.
    const std::int16_t rounds[] = {-7, 30000, 150, 100};
    for (std::size_t i = 0; i < 4; ++i) {
        LogRow r = Row('N', 1000 + static_cast<int>(i), 10, 9);
        r.LogErrArray[0] = static_cast<char>(codes[i]);
        r.logcounttrue_before = counts[i];
        r.loghand = rounds[i];
        rows.push_back(r);
    }
    // This row must add nothing to the charts: the error rate has four cells, not five.
    rows.push_back(Row('N', 1000, 10, 9));
    rows.back().logbj.reset();  // a row with no kind
    ASSERT_TRUE(services.Database.AppendRows(rows));
    game.Player().SessionCounter = 9;
    auto w = Open();
    w->ClickTool("Error Rate");
    EXPECT_THAT(test::Cells(w->View().Data(), 1), ::testing::ElementsAre(100, 100, 0, 25));
    w->ClickTool("True Count Hands Played");
    EXPECT_EQ(w->View().Data().Categories, 0);
    w->ClickTool("Deck Depth Hands Played");
    EXPECT_EQ(w->View().Data().CategoryLabels, std::vector<std::string>{"100"});
    EXPECT_THAT(test::Cells(w->View().Data(), 0), ::testing::ElementsAre(3));
}

TEST_F(ChartKinds, JournalAndScriptChartsChosenFromTheTableShowTheMessageAndThePanel) {
    auto w = Open();
    // Taken after the window has opened, so that only reads caused by the clicks below would show.
    const int readsBefore = reads;
    for (const char* name : {"Cumulative Win", "Cumulative EV"}) {
        w->ClickTool(name);
        EXPECT_TRUE(w->NoDataShown()) << name;
        EXPECT_EQ(w->NoDataText(), QStringLiteral("No data for %1").arg(QString::fromLatin1(name)));
        EXPECT_EQ(Texts().back(),
                  "OVJournal charts may only be selected if you are running OVJournal. Click on "
                  "the Charts button on OVJournal.");
    }
    for (const char* name : {"OVTest Ratings", "OVTest Accuracy", "OVTest Speed"}) {
        w->ClickTool(name);
        EXPECT_TRUE(w->NoDataShown()) << name;
        EXPECT_EQ(Texts().back(),
                  "OVTest charts may only be selected if you are running OVTest. Click on the "
                  "Charts button on OVTest.");
    }
    EXPECT_EQ(reads, readsBefore) << "no log read for them";
    // A refusal does not stick: the next log chart takes the panel away again.
    w->ClickTool("Win Rate & Won/Lost");
    EXPECT_FALSE(w->NoDataShown());
}

TEST_F(ChartKinds, JournalChartsFromTheJournalWindow) {
    {
        // The block destroys this journal object before RunJournal works on the same data
        // directory.
        JournalDatabase journal;
        ASSERT_TRUE(journal.Open(data.Path() / std::string(JournalDatabase::kFileName), true));
        const std::int64_t sessions[][3] = {{100, 10, 1000}, {50, 0, 500}, {-80, 20, 1500}};
        int day = 1;
        for (const auto& [won, expenses, bet] : sessions) {
            JournalRow row;
            // The fixed 0 before the day makes a proper date for up to nine rows.
            row.Date = "2005-01-0" + std::to_string(day++);
            row.casino = "A";
            row.won = Money::FromWhole(won);
            row.expenses = Money::FromWhole(expenses);
            row.totalbet = Money::FromWhole(bet);
            row.Notes = " ";
            ASSERT_TRUE(journal.Insert(row));
        }
    }
    game.Player().JournalFieldFlags.Display[0] = -1;
    game.Player().JournalFieldFlags.Display[12] = -1;
    RegisterChartsTools(game, services);
    std::vector<std::string> seen;
    // RunJournal blocks until the journal window closes, so this is queued first and fires once
    // that window's event loop runs. The inner timer is queued before OnTool for the same reason,
    // as the charts window blocks there. "Exit" lets OnTool return, and close then ends
    // RunJournal.
    QTimer::singleShot(0, [&] {
        auto* journal = dynamic_cast<frmJournal*>(QApplication::activeModalWidget());
        if (journal == nullptr) return;
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
            if (w == nullptr) return;
            for (const char* name : {"Cumulative Win", "Cumulative EV"}) {
                // For the journal the window opens on "Cumulative Win" by itself, so only the
                // second chart needs a click.
                if (name != w->CurrentChartName()) w->ClickTool(name);
                seen.push_back(w->CurrentChartName() + " " + std::to_string(w->View().Data().Categories));
            }
            w->ClickTool("Exit");
        });
        journal->OnTool(QStringLiteral("Charts"));
        journal->close();
    });
    RunJournal(game, services, nullptr);
    // This also catches a callback that gave up because its window was not there: seen would then
    // be empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"Cumulative Win 3", "Cumulative EV 3"}));
    EXPECT_EQ(reads, 0);
}

TEST_F(ChartKinds, JournalChartsFromTheJournalsRows) {
    ChartsRequest request = From(ChartsRequest::Origin::Journal);
    const auto whole = [](std::int64_t v) { return Money::FromWhole(v); };
    // After its number each row has the win, the expenses and the bet.
    request.JournalRows = {{1, whole(100), whole(10), whole(1000)},
                           {2, whole(50), whole(0), whole(500)},
                           {3, whole(-80), whole(20), whole(1500)}};
    auto w = Open(request);
    EXPECT_EQ(w->View().TitleText(), "         OVJournal: Cumulative Win  ");
    ASSERT_EQ(w->View().Data().Categories, 3);
    // Wins less expenses, added up over the rows: 90 + 50 - 100 = 40.
    EXPECT_DOUBLE_EQ(*w->View().Data().Series[0].Cells[2], 40);
    test::SaveScreenshot(*w, "charts/cumulative-win");
    w->ClickTool("Cumulative EV");
    // Expenses stay out of this one: the wins add up to 70 and the bets to 3000, and 70 / 3000 is
    // 0.0233.
    EXPECT_NEAR(*w->View().Data().Series[1].Cells[2], 0.0233, 1e-4);
    test::SaveScreenshot(*w, "charts/cumulative-ev");
    w->ClickTool("OVTest Speed");
    EXPECT_TRUE(w->NoDataShown());
    EXPECT_EQ(reads, 0);

    // An empty selection: an empty chart and no message.
    auto empty = Open(From(ChartsRequest::Origin::Journal));
    EXPECT_FALSE(empty->NoDataShown());
    EXPECT_EQ(empty->View().Data().Categories, 0);
    // The one message is from "OVTest Speed" above; the empty journal has added none.
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(ChartKinds, ScriptChartsFromTheTestManager) {
    TestScriptRecord script;
    script.StepCount = 3;
    script.RunCounter = 12;
    // The record is indexed by step, then by run. Ratings go from 1100 at step 2 of run 0 to 2820
    // at step 0 of run 11. The sums are unsigned, so what is taken off must stay smaller than the
    // rest, or the value would wrap around.
    for (std::size_t run = 0; run < 12; ++run)
        for (std::size_t step = 0; step < 3; ++step) {
            script.ResultRating[step][run] = static_cast<std::int16_t>(1500 + 120 * run - 200 * step);
            script.ResultAccuracy[step][run] = static_cast<std::int16_t>(70 + 2 * run - 5 * step);
            script.ResultSpeed[step][run] = static_cast<std::int16_t>(90 + 4 * run + 10 * step);
        }
    ASSERT_TRUE(WriteScript(data.Path(), 5, script).Ok);
    RegisterChartsTools(game, services);

    std::vector<int> categories;
    // Queued before OpenScriptCharts, which holds the test while the window is open and returns
    // after "Exit". The categories gathered here are checked only then.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
        if (w == nullptr) return;
        w->resize(1024, 768);
        for (const char* name : {"OVTest Ratings", "OVTest Accuracy", "OVTest Speed"}) {
            if (name != w->CurrentChartName()) w->ClickTool(name);
            EXPECT_FALSE(w->NoDataShown()) << name;
            categories.push_back(w->View().Data().Categories);
            test::SaveScreenshot(*w, QStringLiteral("charts/%1")
                                         .arg(QString::fromLatin1(name).toLower().replace(QLatin1Char(' '),
                                                                                          QLatin1Char('-'))));
        }
        // Speeds are stored in tenths: step 2 of run 0 has 90 + 20 = 110 and is drawn as 11. The
        // series are the steps and the cells the runs.
        EXPECT_NEAR(*w->View().Data().Series[2].Cells[0], 11, 1e-9);
        w->ClickTool("Exit");
    });
    OpenScriptCharts(services, nullptr, 5);
    EXPECT_EQ(categories, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(reads, 0);

    // With no test chosen, or with a number whose file was never written, the call ends in a
    // message; the second one names the file.
    OpenScriptCharts(services, nullptr, std::nullopt);
    EXPECT_EQ(Texts().back(), "You must select one of the tests.");
    OpenScriptCharts(services, nullptr, 77);
    EXPECT_NE(Texts().back().indexOf("UST77.dat"), -1) << Texts().back().toStdString();

    // A file too short to be a script: kept as a dated copy, named, and no chart opens.
    std::ofstream(data.Path() / "UST6.dat", std::ios::binary) << std::string(1500, '\x01');
    bool opened = false;
    // Closes a window that should not open. Without it such a window would hold the test in its
    // event loop instead of letting it fail on opened.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
        if (w == nullptr) return;
        opened = true;
        w->ClickTool("Exit");
    });
    OpenScriptCharts(services, nullptr, 6);
    EXPECT_FALSE(opened);
    EXPECT_NE(Texts().back().indexOf("UST6.dat.damaged-"), -1) << Texts().back().toStdString();

    // Damaged counters handed over as they are: 300 steps, a counter of -5.
    ChartsRequest damaged = From(ChartsRequest::Origin::TestManager);
    // The chart takes neither number at its word: 300 steps end as 15 series, and a counter of -5
    // as 100 categories.
    damaged.Script.StepCount = 300;
    damaged.Script.RunCounter = -5;
    damaged.Script.Rating.assign(1600, 100);
    damaged.Script.Speed.assign(10, 50);
    auto w = Open(damaged);
    EXPECT_EQ(w->View().Data().Series.size(), 15u);
    EXPECT_EQ(w->View().Data().Categories, 100);
}

TEST(ChartViewKinds, TenThousandSessionsAreMergedForDrawingOnly) {
    LogChartColumns rows;
    std::int64_t money = 4000;
    // Each session is a start row and two hands. The money steps lie between -150 and 150 and come
    // from the indices alone, so they are the same in every run. The largest sum before the modulo
    // is about 79 million, which fits an int.
    for (int s = 0; s < 10000; ++s)
        for (int h = 0; h < 3; ++h) {
            money += ((s * 7919 + h * 104729) % 301) - 150;
            rows.logbj.push_back(h == 0 ? 'C' : 'N');
            rows.logbet.push_back(20);
            rows.currentmoney.push_back(money);
            rows.logmarkers.push_back(0);
            rows.tips.push_back(0);
            rows.loguser.push_back(2);
            rows.trip.push_back(1);
            rows.logsession.push_back(s);
        }
    const ChartData d = BuildSessionsChart(rows);
    ASSERT_EQ(d.Categories, 10000);
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(1280, 1024);
    view.Show(d, DefaultLook({0, -1, 1280, 96}, backdrop), 6);
    view.show();
    auto* marks = qobject_cast<QCandlestickSeries*>(view.Chart()->series().value(0));
    ASSERT_NE(marks, nullptr);
    // 1280 pixels allow 640 marks. The lower limit below keeps the merging from getting so coarse
    // that the shape is lost, and the view's data must still have all the sessions.
    EXPECT_LE(marks->count(), 640) << "at most one mark per two pixels";
    EXPECT_GT(marks->count(), 300);
    EXPECT_EQ(view.Data().Categories, 10000);
    test::SaveScreenshot(view, "charts/sessions-10000");
}

TEST(ChartViewKinds, TheRingHasItsHolePulledOutSlicesAndShares) {
    // The codes add up to 360. The ring has its own order, not the map's: the slice at index 7 is
    // kind 10 with 70, and 70 / 360 = 19.4% is shown as "19%".
    std::map<int, int> codes{{1, 0},  {2, 10},  {3, 20},  {4, 30}, {5, 40},
                             {6, 50}, {13, 60}, {10, 70}, {11, 80}};
    test::ChartRow hand;
    hand.codes = codes;
    ChartView view;
    view.resize(900, 700);
    for (const std::int16_t backdropIn : {std::int16_t{-1}, std::int16_t{0}}) {
        std::int16_t backdrop = backdropIn;
        view.Show(BuildErrorSummaryChart(test::ChartColumns({hand})),
                  DefaultLook({0, backdrop, 900, 96}, backdrop), 4);
        auto* ring = qobject_cast<QPieSeries*>(view.Chart()->series().value(0));
        ASSERT_NE(ring, nullptr);
        // Both sizes are fractions of the same length in QtCharts, so the hole reaches half way
        // out to the rim.
        EXPECT_DOUBLE_EQ(ring->holeSize() * 2, ring->pieSize());
        // The code 0 keeps its slice, though it gets no label; ChartDepthTest finds only eight
        // edges for the same codes.
        ASSERT_EQ(ring->count(), 9);
        QPieSlice* over = ring->slices()[7];
        EXPECT_EQ(over->label(), "19%");
        EXPECT_TRUE(over->isExploded());
        // ChartDepthTest works out the centre of a pulled-out slice with this same tenth, so the
        // two must change together.
        EXPECT_DOUBLE_EQ(over->explodeDistanceFactor(), 0.1);
        EXPECT_EQ(over->labelPosition(), QPieSlice::LabelOutside);
        EXPECT_EQ(over->labelColor(), backdropIn == -1 ? QColor(255, 255, 0) : QColor(0, 0, 255));
        EXPECT_FALSE(ring->slices()[0]->isLabelVisible()) << "an empty slice shows no share";
    }
    // No error at all: an empty ring without percentages.
    for (auto& [kind, code] : codes)
        code = 0;
    // hand has its own copy of the map, so the zeros have to be assigned to it again. With a total
    // of 0 there is nothing to take a share of.
    hand.codes = codes;
    std::int16_t backdrop = -1;
    view.Show(BuildErrorSummaryChart(test::ChartColumns({hand})), DefaultLook({0, -1, 900, 96}, backdrop), 4);
    auto* ring = qobject_cast<QPieSeries*>(view.Chart()->series().value(0));
    ASSERT_NE(ring, nullptr);
    for (const QPieSlice* slice : ring->slices())
        EXPECT_FALSE(slice->isLabelVisible());
    view.show();
    test::SaveScreenshot(view, "charts/error-summary-empty");
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

// Areas are drawn behind lines, yet the legend keeps the series' own order.
TEST(ChartViewKinds, TheLegendListsTheSeriesInTheirOrder) {
    ChartData d = DefaultChartData("Win Rate & Won/Lost");
    // The area stands between the lines, so the order wanted in the legend differs from the order
    // of drawing, and one cannot pass for the other.
    d.Series = {{"Win Rate", SeriesKind::Line, false, 3, {1.0, 2.0}},
                {"Won/Lost", SeriesKind::Area, true, 0, {5.0, -3.0}},
                {"Bankroll", SeriesKind::Line, false, 0, {4.0, 4.5}}};
    d.GrowCategories(2);
    d.LegendShown = true;
    std::int16_t backdrop = -1;
    ChartView view;
    view.resize(900, 700);
    view.Show(d, DefaultLook({0, -1, 900, 96}, backdrop), 4);
    QStringList shown;
    for (QLegendMarker* marker : view.Chart()->legend()->markers())
        if (marker->isVisible()) shown << marker->label();
    EXPECT_EQ(shown, (QStringList{"Win Rate", "Won/Lost", "Bankroll"}));
    // The drawn area still lies behind both lines.
    const QList<QAbstractSeries*> series = view.Chart()->series();
    // QtCharts paints the series in the order they were added, so the first in the list is the one
    // furthest back.
    ASSERT_GE(series.size(), 3);
    EXPECT_EQ(series[0]->type(), QAbstractSeries::SeriesTypeArea);
    EXPECT_EQ(series[0]->name(), "Won/Lost");
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

// A chart of one point shows the point as a mark of several pixels, whole inside the plot: at the
// top or the bottom of its range as in between, for a line as for an area.
TEST(ChartViewKinds, ALonePointIsAWholeMarkInsideThePlot) {
    struct Case {
        SeriesKind Kind;
        double Value;
    };
    for (const Case c : {Case{SeriesKind::Line, 4000}, Case{SeriesKind::Line, 0}, Case{SeriesKind::Area, 250},
                         Case{SeriesKind::Area, 100}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Kind)) + " at " + std::to_string(c.Value));
        ChartData d = DefaultChartData("One Run");
        d.Series = {{"Only", c.Kind, false, 0, {c.Value}}};
        d.GrowCategories(1);
        std::int16_t backdrop = -1;
        ChartView view;
        view.resize(900, 700);
        view.Show(d, DefaultLook({0, -1, 900, 96}, backdrop), 2);
        view.show();
        const QImage picture = view.Picture();
        // The plot area as the picture shows it, below the title band.
        QGraphicsView* shown = view.Chart()->scene()->views().value(0);
        ASSERT_NE(shown, nullptr);
        const QRectF area = view.Chart()->plotArea();
        // Both corners go through the graphics view to the coordinates of the ChartView, which are
        // those of the picture.
        const QRect plot(shown->mapTo(&view, shown->mapFromScene(area.topLeft())),
                         shown->mapTo(&view, shown->mapFromScene(area.bottomRight())));
        // The mark in the series' colour, looked for around the plot.
        const QColor ink(255, 64, 64);
        QRect inked;
        int count = 0;
        // Reaches 12 pixels past the plot, so that a mark spilling over its edge is seen too.
        // Cutting it to the picture keeps every pixel read below within the image.
        const QRect around = plot.adjusted(-12, -12, 12, 12).intersected(picture.rect());
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (QColor(picture.pixel(x, y)) == ink) {
                    // Grows into the box around all pixels found. Only the exact colour counts, so
                    // edge pixels blended with the background stay out of it.
                    inked |= QRect(x, y, 1, 1);
                    ++count;
                }
        // Rules out a mark that is cut off or only a dot. If no pixel was found both checks fail,
        // as contains is false for a null rectangle.
        EXPECT_GE(count, 30);
        EXPECT_TRUE(plot.adjusted(1, 1, -1, -1).contains(inked))
            << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height() << " in "
            << plot.x() << "," << plot.y() << " " << plot.width() << "x" << plot.height();
    }
}

}  // namespace
}  // namespace ovanta
