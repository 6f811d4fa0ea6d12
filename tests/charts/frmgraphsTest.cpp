/*
 * Drives the charts window through its tools and checks the chart, player record, messages and
 * files that result. Log reads are counted in reads, which tells a rebuild from rows already held
 * from a fresh read. Data has to be in place before the step that reads it: log rows before Open
 * or a change of scope, drill files before a drill chart is chosen. Later tests open the window
 * from the table, the drills request and the log window, where it runs as a modal dialog, and the
 * last one saves pictures without a window.
 */
#include <QFile>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <algorithm>

#include "ChartsWindowFixture.h"
#include "stats/StatsToolState.h"
#include "stats/frmlogs.h"

namespace ovanta {
namespace {

using test::ChartsWindow;
using test::From;
using test::kPlayer;
using test::Row;

TEST_F(ChartsWindow, OpensOnTheWinRateChartWithBothBars) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Casino Ovanta - Charts");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->CurrentChartName(), "Win Rate & Won/Lost");
    EXPECT_TRUE(w->Tool("Win Rate & Won/Lost")->isChecked());
    EXPECT_TRUE(w->Tool("Current Session")->isChecked());
    EXPECT_TRUE(w->Tool("Three-D")->isChecked());
    EXPECT_TRUE(w->Tool("Backdrop")->isChecked());
    EXPECT_FALSE(w->Tool("Smoothing")->isChecked());
    EXPECT_FALSE(w->Tool("Drill Timings")->isChecked());
    EXPECT_TRUE(w->MenuBar()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->ToolBar()->isVisibleTo(w.get()));
    // That makes 40 pairs and a last group with the single row left over.
    EXPECT_EQ(w->View().Data().Categories, 41);  // 81 counted rows in groups of 2
    EXPECT_EQ(w->View().TitleText(), "         Win Rate & Won/Lost  ");
    EXPECT_EQ(reads, 1);
    test::SaveScreenshot(*w, "charts/frmgraphs");
    test::SaveScreenshot(*w, "charts/win-rate");
}

TEST_F(ChartsWindow, ScopeToolsAndCustom) {
    auto w = Open();
    struct Case {
        const char* tool;
        std::int16_t scope;
        int categories;
    };
    // The session comes last, so that its click is a real change and leaves scope 0 for the checks
    // on Custom below.
    for (const Case& c : {Case{"Current Trip", 1, 43}, Case{"All Logs", 4, 43}, Case{"Current User", 2, 43},
                          Case{"Current Session", 0, 41}}) {
        w->ClickTool(c.tool);
        EXPECT_EQ(game.Player().CurrentLogScope, c.scope) << c.tool;
        EXPECT_TRUE(w->Tool(c.tool)->isChecked()) << c.tool;
        EXPECT_EQ(w->View().Data().Categories, c.categories) << c.tool;
    }
    EXPECT_FALSE(w->Tool("All Logs")->isChecked());
    w->ClickTool("Custom");
    // Custom is only explained, not chosen: the message appears, and the scope and the check mark
    // stay as they were.
    EXPECT_EQ(Texts().back(),
              "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS.");
    EXPECT_EQ(game.Player().CurrentLogScope, 0);
    EXPECT_FALSE(w->Tool("Custom")->isChecked());
}

TEST_F(ChartsWindow, SwitchesAreKeptWhereTheyBelong) {
    auto w = Open();
    const int readsBefore = reads;
    EXPECT_NE(w->View().Depth(), nullptr) << "a new player's charts show depth";
    w->ClickTool("Three-D");
    EXPECT_EQ(w->View().Depth(), nullptr);
    // ChartSetting runs against the check mark: 0 stands for depth and -1 for the flat look. The
    // new value is expected in the player record and in StoredWord(4480) alike, right after the
    // click.
    EXPECT_EQ(game.Player().ChartSetting, -1);
    EXPECT_EQ(StoredWord(4480), -1);
    EXPECT_FALSE(w->Tool("Three-D")->isChecked());
    EXPECT_TRUE(w->View().Look().Flat);
    EXPECT_EQ(w->BackdropOn(), 0) << "the flat look turns the backdrop off";
    // One tool name can belong to several actions, so the state is checked on each one that Tools
    // returns.
    for (QAction* a : w->Tools("Backdrop")) {
        EXPECT_FALSE(a->isChecked()) << "its check mark goes with it";
        EXPECT_FALSE(a->isEnabled()) << "the flat look has no backdrop to turn on";
    }
    test::SaveScreenshot(*w, "charts/win-rate-flat");
    w->ClickTool("Three-D");
    EXPECT_EQ(StoredWord(4480), 0);
    EXPECT_TRUE(w->Tool("Three-D")->isChecked());
    EXPECT_NE(w->View().Depth(), nullptr);
    EXPECT_EQ(w->View().Look().PageFill, ChartLook::Page::Solid) << "the backdrop stays off";
    EXPECT_FALSE(w->Tool("Backdrop")->isChecked());
    EXPECT_TRUE(w->Tool("Backdrop")->isEnabled());

    w->ClickTool("Backdrop");
    // BackdropOn uses -1 for on and 0 for off, and the page fill follows it: a gradient with the
    // backdrop, a solid page without.
    EXPECT_EQ(w->BackdropOn(), -1);
    EXPECT_EQ(w->View().Look().PageFill, ChartLook::Page::Gradient);
    w->ClickTool("Backdrop");
    EXPECT_EQ(w->BackdropOn(), 0);
    EXPECT_FALSE(w->Tool("Backdrop")->isChecked());
    w->ClickTool("Backdrop");

    // Smoothing acts on the chart data and not just on the look: the Smoothed flag of the rebuilt
    // ChartData carries it.
    w->ClickTool("Smoothing");
    EXPECT_TRUE(w->SmoothingOn());
    EXPECT_TRUE(w->View().Data().Smoothed);
    test::SaveScreenshot(*w, "charts/win-rate-smoothed");
    w->ClickTool("Smoothing");

    game.Player().ChartSetting2 = 1;  // damaged: still flips what the check mark shows
    // ChartSetting2 has the opposite sense of ChartSetting: -1 is checked and 0 is not. The
    // damaged 1 counts as checked, so the first click stores 0 and the second -1.
    w->ClickTool("Drill Timings");
    EXPECT_EQ(game.Player().ChartSetting2, 0);
    EXPECT_EQ(StoredWord(4589), 0);
    w->ClickTool("Drill Timings");
    EXPECT_EQ(StoredWord(4589), -1);
    for (QAction* a : w->Tools("Drill Timings"))
        EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(reads, readsBefore) << "switches rebuild from the rows in hand";

    w->ClickTool("Drills");  // a group tool does nothing
    EXPECT_EQ(w->CurrentChartName(), "Win Rate & Won/Lost");
}

// "Show Tool Bar" is ticked exactly while the tool bar shows; the menu bar that holds it stays.
TEST_F(ChartsWindow, ShowToolBarShowsAndHidesTheToolBar) {
    auto w = Open();
    EXPECT_TRUE(w->ToolBar()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Tool("Show Tool Bar")->isChecked());
    for (const bool shown : {false, true}) {
        // The first trigger hides the tool bar and the second brings it back. isVisibleTo asks
        // whether the bar would show along with its window, so the answer does not hang on the
        // window being on screen.
        w->Tool("Show Tool Bar")->trigger();
        EXPECT_EQ(w->ToolBar()->isVisibleTo(w.get()), shown);
        EXPECT_EQ(w->Tool("Show Tool Bar")->isChecked(), shown);
        EXPECT_TRUE(w->MenuBar()->isVisibleTo(w.get()));
    }
}

TEST_F(ChartsWindow, TipsAndBankrollCharts) {
    auto w = Open();
    w->ClickTool("Tips & Bankroll");
    EXPECT_FALSE(w->Tool("Win Rate & Won/Lost")->isChecked());
    EXPECT_TRUE(w->Tool("Tips & Bankroll")->isChecked());
    EXPECT_TRUE(w->View().Data().Stacked);
    EXPECT_EQ(reads, 2) << "a new chart reads its rows";
    test::SaveScreenshot(*w, "charts/tips-bankroll");

    std::vector<LogRow> rows;
    // The second argument falls by 25 a row, from 200 to -525, and is below zero from the tenth
    // row on: 200 - 25 * 9 = -25.
    for (int i = 0; i < 30; ++i)
        rows.push_back(Row('N', 200 - 25 * i, 25, 3, 2));
    ASSERT_TRUE(services.Database.AppendRows(rows));
    // The new rows carry 3 as their fourth argument, and the session counter has to match it for
    // the session scope to take them.
    game.Player().SessionCounter = 3;
    // Leaving the session scope and coming back makes the window take in the appended rows.
    w->ClickTool("Current User");
    w->ClickTool("Current Session");
    // The same chart was stacked with the rows it opened on; with values below zero it is not.
    EXPECT_FALSE(w->View().Data().Stacked);
    test::SaveScreenshot(*w, "charts/tips-bankroll-below-zero");
}

// The left axis of a shown chart: its lowest value.
double LowestOnTheRateAxis(const ChartView& view) {
    // Takes the first value axis on the left side. If there is none, ADD_FAILURE marks the test as
    // failed, since gtest's fatal assertions cannot be used in a function that returns a value.
    // The 0 returned then lies above a negative rate, so the caller's comparison fails as well.
    for (QAbstractAxis* a : view.Chart()->axes(Qt::Vertical))
        if (a->alignment() == Qt::AlignLeft)
            if (auto* axis = qobject_cast<QValueAxis*>(a)) return axis->min();
    ADD_FAILURE() << "no rate axis";
    return 0;
}

// The "Win Rate" line at `value` lies whole inside the plot: its pen's half below the line too.
void ExpectTheRateLineWholeAt(const ChartView& view, double value) {
    QChart* chart = view.Chart();
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        // Other series and lines of fewer than two points are passed over; if no line fits, the
        // failure after the loop reports it.
        if (line == nullptr || line->name() != QStringLiteral("Win Rate") || line->count() < 2) continue;
        // mapToPosition works with the axes of the series it is given, so the value is measured on
        // the scale of the rate line. Screen y grows downwards: the lower edge of the pen is y
        // plus half its width, and it must not pass the plot's bottom.
        const double y = chart->mapToPosition(QPointF(line->at(0).x(), value), line).y();
        EXPECT_LE(y + line->pen().widthF() / 2, chart->plotArea().bottom())
            << "the plot's floor cuts the line";
        return;
    }
    ADD_FAILURE() << "no win rate line";
}

// A session in which every hand was lost: the win rate reads its floor of -25 % and the axis reaches
// it, on the screen and on paper.
TEST_F(ChartsWindow, ASessionOfOnlyLostHandsIsDrawnWhole) {
    std::vector<LogRow> rows{Row('C', 1000, 0, 3), Row('N', 1000, 0, 3)};
    // Twenty hands follow that lose 10 each, taking the second argument from 990 down to 800.
    for (int i = 1; i <= 20; ++i)
        rows.push_back(Row('N', 1000 - 10 * i, 10, 3));
    ASSERT_TRUE(services.Database.AppendRows(rows));
    game.Player().SessionCounter = 3;
    auto w = Open();
    // Starting at 0 and passing over cells without a value, lowest can only move below zero. The
    // rate is a fraction, so the floor of -25 % reads -0.25.
    double lowest = 0;
    for (const auto& cell : w->View().Data().Series[0].Cells)
        if (cell) lowest = std::min(lowest, *cell);
    EXPECT_DOUBLE_EQ(lowest, -0.25);
    EXPECT_LE(LowestOnTheRateAxis(w->View()), lowest);
    ExpectTheRateLineWholeAt(w->View(), lowest);
    test::SaveScreenshot(*w, "charts/win-rate-all-lost");
    PrintThroughPreview(*w);
    // Printing uses another look, so the axis on the screen is measured again after it.
    EXPECT_LE(LowestOnTheRateAxis(w->View()), lowest);
    // The paper look, as printed.
    ChartView paper;
    paper.resize(1024, 700);
    // A separate view draws the same data with the paper look, so that the printed axis can be
    // measured directly.
    paper.Show(w->View().Data(), PrintLook(w->View().Look()), 6);
    EXPECT_LE(LowestOnTheRateAxis(paper), lowest);
}

TEST_F(ChartsWindow, PrintWritesAPdfAndTheScreenLookComesBack) {
    auto w = Open();
    // The look is copied before printing, so that the comparison afterwards would notice a paper
    // look left on the screen.
    const ChartLook screen = w->View().Look();
    EXPECT_EQ(PrintThroughPreview(*w), 1);
    std::ifstream pdf(data.Path() / "chart.pdf", std::ios::binary);
    // Five zeroed characters with four read into them leave a terminator at the end, which
    // EXPECT_STREQ needs.
    char head[5] = {};
    pdf.read(head, 4);
    EXPECT_STREQ(head, "%PDF");
    EXPECT_EQ(w->View().Look(), screen);
    EXPECT_TRUE(w->View().Look().TitlePicture);
    EXPECT_EQ(reads, 1);
    w->ClickTool("printsetup");  // no dialog while printing goes to a file

    // The paper look, as printed.
    ChartView paper;
    paper.resize(1024, 700);
    paper.Show(w->View().Data(), PrintLook(screen), 6);
    paper.show();
    test::SaveScreenshot(paper, "charts/print-look");
}

TEST_F(ChartsWindow, FileMenuExportsTheChartShownAsAPicture) {
    frmgraphs::Options options = CountingReader();
    // ExportTarget names the file to write, so the test has no file dialog to answer.
    options.ExportTarget = data.Path() / "chart.png";
    auto w = Open({}, options);
    QAction* exportItem = w->Tool(QStringLiteral("Export"));
    ASSERT_NE(exportItem, nullptr);
    EXPECT_EQ(exportItem->text(), QStringLiteral("&Export Picture..."));
    // The item stands in the File menu, between Print and Exit.
    QMenu* file = nullptr;
    for (QAction* a : w->findChild<QMenuBar*>()->actions())
        if (a->text() == QStringLiteral("&File")) file = a->menu();
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* a : file->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, QStringList({"Print Setup...", "&Print", "&Export Picture...", "Exit"}));
    // An open menu is a window of its own and is missing from a grab of the charts window. It is
    // therefore grabbed separately and painted over the picture at the offset where it was opened.
    // The events are processed first, so that the menu is laid out and shown.
    file->popup(w->mapToGlobal(QPoint(0, 20)));
    QApplication::processEvents();
    QImage shot = w->grab().toImage();
    QPainter onto(&shot);
    onto.drawImage(QPoint(0, 20), file->grab().toImage());
    // The painter has to let go of the image before the image is saved.
    onto.end();
    test::SaveImage(shot, "charts/export-menu");
    file->hide();

    exportItem->trigger();
    // The file is read back from disk, so the test also shows that it decodes: QImage is null for
    // a file it cannot load.
    const QImage written(QString::fromStdString((data.Path() / "chart.png").string()));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), w->View().size());
    // Not a blank picture: the chart's title band and plot differ in colour.
    EXPECT_NE(written.pixel(written.width() / 2, 5),
              written.pixel(written.width() / 2, written.height() / 2));

    // A name of no known picture kind is refused with a message, and nothing is written.
    options.ExportTarget = data.Path() / "chart.xyz";
    // The target is part of the options handed to Open, so a second window is opened for the new
    // name.
    auto again = Open({}, options);
    again->ClickTool("Export");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "chart.xyz"));
    ASSERT_FALSE(Texts().empty());
    EXPECT_TRUE(Texts().back().contains(QStringLiteral("no known picture kind")))
        << Texts().back().toStdString();
}

// "Export Picture..." to a .svg name writes a drawing through Qt's SVG generator: a well-formed
// SVG document whose texts are the chart's own, its title among them, and whose lines stay lines.
TEST_F(ChartsWindow, FileMenuExportsTheChartAsAnSvgDrawing) {
    frmgraphs::Options options = CountingReader();
    options.ExportTarget = data.Path() / "chart.svg";
    auto w = Open({}, options);
    w->ClickTool("Export");
    QFile file(QString::fromStdString(options.ExportTarget.string()));
    // If no file was written, the window's last message explains why.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << (Texts().empty() ? "" : Texts().back().toStdString());
    QXmlStreamReader svg(&file);
    QString root;
    QStringList texts;
    int lines = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        // The first opening tag met is the root of the document; later ones leave root alone.
        if (root.isEmpty()) root = svg.name().toString();
        // readElementText reads on to the end of the element and raises an error if another
        // element stands inside it. The text is trimmed because the chart pads its title with
        // spaces on both sides.
        if (svg.name() == QStringLiteral("text")) texts << svg.readElementText().trimmed();
        if (svg.name() == QStringLiteral("polyline") || svg.name() == QStringLiteral("path")) ++lines;
    }
    // atEnd is also true after a parse error, so hasError decides whether the whole document was
    // read.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString() << " at line " << svg.lineNumber();
    EXPECT_EQ(root, QStringLiteral("svg"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Win Rate & Won/Lost"))) << texts.join('|').toStdString();
    EXPECT_GT(lines, 0);
    // No .part file may be left beside the finished drawing.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "chart.svg.part"));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ChartsWindow, HelpExitAndEscape) {
    auto w = Open();
    w->ClickTool("Help");
    ASSERT_NE(services.Help.Window(), nullptr);
    EXPECT_EQ(services.Help.PageFor(71).filename(), "71.html");
    services.Help.Window()->close();
    w->ClickTool("Exit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);

    // Exit has closed the first window, so Escape is tried on a new one.
    auto again = Open();
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
}

TEST_F(ChartsWindow, ResizeAcross900PixelsReadsTheLogNoSecondTime) {
    auto w = Open();
    w->resize(900, 700);
    // A width of 900 still gives the thin pen of 4, and 901 gives 6. The events are processed
    // after each resize, so that the window has reacted before it is asked.
    QApplication::processEvents();
    EXPECT_EQ(w->SeriesPenWidth(), 4);
    w->resize(901, 700);
    QApplication::processEvents();
    EXPECT_EQ(w->SeriesPenWidth(), 6);
    w->resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(w->View().Look().LegendPoints, 8);
    // Opening made the one read; the three resizes made none.
    EXPECT_EQ(reads, 1);
}

TEST_F(ChartsWindow, DrillChartsFromTheDrillsScreen) {
    // The runs are written before Open, because the window already builds its first drill chart
    // while opening.
    WriteDrillRuns(12);
    auto w = Open(From(ChartsRequest::Origin::Drills));
    EXPECT_EQ(w->CurrentChartName(), "True Count");
    EXPECT_EQ(w->ChartId(), 104);
    EXPECT_TRUE(w->Tool("True Count")->isChecked());
    EXPECT_FALSE(w->NoDataShown());
    EXPECT_EQ(w->View().Data().Categories, 12);
    EXPECT_EQ(w->View().TitleText(), "         Drills: True Count  ");
    test::SaveScreenshot(*w, "charts/drill-rating");
    w->ClickTool("Drill Timings");
    // With timings on, the first series is the speed instead of the rating.
    EXPECT_EQ(w->View().Data().Series[0].Name, "Speed");
    test::SaveScreenshot(*w, "charts/drill-timings");
    w->ClickTool("All Logs");  // a scope rebuilds the drill chart unchanged
    EXPECT_EQ(w->ChartId(), 104);
    EXPECT_EQ(w->View().Data().Series[0].Name, "Speed");
    // Drill charts are built from the drill file and not from the log, so even the click on a
    // scope causes no log read.
    EXPECT_EQ(reads, 0);

    // There are runs for True Count but none for Quick Count, so the chart is empty and its text
    // names the chart.
    w->ClickTool("Quick Count");
    EXPECT_TRUE(w->NoDataShown());
    EXPECT_EQ(w->NoDataText(), "No data for Quick Count");
    EXPECT_FALSE(w->Tool("True Count")->isChecked());
    test::SaveScreenshot(*w, "charts/no-data");
}

// A drill run once is one point on each line: the point is drawn, in the line's colour, inside the plot.
TEST_F(ChartsWindow, ASinglePointIsDrawn) {
    WriteDrillRuns(1);
    auto w = Open(From(ChartsRequest::Origin::Drills));
    ASSERT_EQ(w->View().Data().Categories, 1);
    // View hands out a const view, but Picture is not a const method, hence the cast.
    const QImage picture = const_cast<ChartView&>(w->View()).Picture();
    QChart* chart = w->View().Chart();
    // The plot area is cut to the picture, so that no pixel outside the image is asked for.
    const QRect plot = chart->plotArea().toRect().intersected(picture.rect());
    int lines = 0;
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line == nullptr || line->count() != 1) continue;
        ++lines;
        const QColor colour = line->pen().color();
        // Only pixels of exactly the pen's colour are counted, so blended edges do not help to
        // pass. More than 20 of them make a visible dot and not a stray pixel.
        int inked = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (QColor(picture.pixel(x, y)) == colour) ++inked;
        EXPECT_GT(inked, 20) << series->name().toStdString();
    }
    // Without this the test would pass even if no line had a single point and nothing was checked.
    EXPECT_GT(lines, 0);
    test::SaveScreenshot(*w, "charts/drill-one-run");
}

TEST_F(ChartsWindow, MissingOrDamagedDrillFilesAreOnlyRead) {
    auto w = Open(From(ChartsRequest::Origin::Drills));
    EXPECT_EQ(w->NoDataText(), "No data for True Count");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "stata.102")) << "the file is not created";
    // A short file with a slot number past the ring.
    std::vector<std::uint8_t> bytes(DrillStatsRecord::kSize + 40, 0);
    // Byte 8 is the low byte of the 16-bit word at index 4, and 250 lies past the 100 slots, so it
    // cannot be used as a starting slot.
    bytes[8] = 250;  // NextSlot[4] of record 1
    // Offsets are counted in 16-bit words and doubled to bytes. After 13 words come tables of 1300
    // words, in which index 4 begins 400 words in. The rating lies behind three such tables: 13 +
    // 3900 + 400 = 4313, which is byte 8626.
    const std::size_t rating = 2 * (13 + 3 * 1300 + 400);
    bytes[rating] = 77;
    // This is the same slot one table in: 13 + 1300 + 400 = 1713, which is byte 3426.
    bytes[2 * (13 + 1300 + 400)] = 50;
    {
        // The inner block closes the stream, so that the bytes are in the file before the window
        // reads it.
        std::ofstream file(data.Path() / "stata.102", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    w->ClickTool("True Count");
    EXPECT_FALSE(w->NoDataShown());
    ASSERT_EQ(w->View().Data().Categories, 1);
    EXPECT_EQ(*w->View().Data().Series[0].Cells[0], 77);
    // Reading a short file neither lengthens nor cuts it.
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "stata.102"), bytes.size());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ChartsWindow, DamagedSettingsInTheRecord) {
    // Scope 3 belongs to none of the tools, so none of them is checked. A ChartSetting of 7 is not
    // -1 and therefore shows depth; the click on Three-D then stores a regular -1.
    game.Player().CurrentLogScope = 3;
    game.Player().ChartSetting = 7;
    auto w = Open();
    EXPECT_EQ(reads, 0) << "scope 3 reads no rows";
    EXPECT_EQ(w->View().Data().Categories, 0);
    for (const char* tool : {"Current Session", "Current Trip", "Current User", "All Logs", "Custom"})
        EXPECT_FALSE(w->Tool(tool)->isChecked()) << tool;
    EXPECT_TRUE(w->Tool("Three-D")->isChecked());
    EXPECT_FALSE(w->View().Look().Flat);
    w->ClickTool("Three-D");
    EXPECT_EQ(StoredWord(4480), -1);
}

TEST_F(ChartsWindow, JournalAndTestOpenersStartOnTheirOwnCharts) {
    // The origin in the request picks the first chart. The log is read only when a chart that
    // needs it is chosen, as the last click shows.
    auto journal = Open(From(ChartsRequest::Origin::Journal));
    EXPECT_EQ(journal->CurrentChartName(), "Cumulative Win");
    EXPECT_TRUE(journal->Tool("Cumulative Win")->isChecked());
    auto test = Open(From(ChartsRequest::Origin::TestManager));
    EXPECT_EQ(test->CurrentChartName(), "OVTest Ratings");
    EXPECT_EQ(reads, 0) << "neither reads the log";
    test->ClickTool("Win Rate & Won/Lost");
    EXPECT_EQ(reads, 1);
}

TEST_F(ChartsWindow, AFailingReadGivesTheDataBaseMessageAndAnEmptyChart) {
    frmgraphs::Options o = CountingReader();
    // This reader takes the place of the counting one. It reports failure by returning false and
    // puts the reason in error, which the window has to show once and unchanged.
    o.Reader = [](const LogChartRead&, LogChartColumns&, std::string& error) {
        error = "The log cannot be read: disk I/O error";
        return false;
    };
    auto w = Open({}, o);
    EXPECT_EQ(Texts(), std::vector<QString>{"The log cannot be read: disk I/O error"});
    EXPECT_EQ(w->View().Data().Categories, 0);
}

TEST_F(ChartsWindow, ExportWritesTheGroupAsJpegs) {
    auto w = Open();
    const auto folder = data.Path() / "charts";
    // An unknown group is refused before the folder is made.
    EXPECT_FALSE(w->DoExport("Percent", folder));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Texts().back(), "There is no chart group Percent.");

    WriteDrillRuns(3);
    ASSERT_TRUE(w->DoExport("DrCount", folder));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(std::filesystem::exists(folder / ExportFileName(i))) << i;
    // Just the 12 pictures are in the folder, so the export leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 12);
    // The window itself steps through the charts of the group and stays on the last one.
    EXPECT_EQ(w->CurrentChartName(), "Other SC Delta");
    EXPECT_EQ(w->ChartId(), 111);
    EXPECT_EQ(
        QImage(QString::fromStdString((folder / "zz02.jpg").string())).format() != QImage::Format_Invalid,
        true);

    // A folder that is a file: the first picture fails, named in the message.
    const auto blocked = data.Path() / "blocked";
    // The unnamed stream is destroyed at the end of the statement, so the file is closed before
    // the export tries to use it as a folder.
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(w->DoExport("DrST", blocked));
    EXPECT_NE(Texts().back().indexOf("zz00.jpg"), -1) << Texts().back().toStdString();
}

TEST_F(ChartsWindow, OpenersFromTheTableAndTheLogWindow) {
    frmtable table;
    ConnectTableTools(table, game, services);
    RegisterChartsTools(game, services);
    // With logging off the tool shows a message box instead of the window, so nothing modal has to
    // be closed here.
    SetOption(game.Player(), Opt::LogAllHands, false);
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("graphs"));
    ASSERT_EQ(services.Messages.ShownBoxes().size(), 1u);
    EXPECT_EQ(services.Messages.ShownBoxes()[0].title, "Disabled");
    EXPECT_EQ(services.Messages.ShownBoxes()[0].text, "Logging is disabled.");
    EXPECT_EQ(services.Messages.ShownBoxes()[0].icon, MessageBox::Icon::Critical);

    SetOption(game.Player(), Opt::LogAllHands, true);
    // 100 is the scope that the log window's opener sets further down; the table's opener has to
    // replace it with 0.
    game.Player().CurrentLogScope = 100;
    std::string seen;
    // An opener returns only when its modal window has closed, so this has to be called before it.
    // The zero timer then fires inside the modal loop, notes the chart and the scope in seen and
    // presses Exit. If the active modal window is not the charts window, seen keeps its old text
    // and the comparison that follows shows it.
    const auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
            if (w == nullptr) return;
            seen = w->CurrentChartName() + " " + std::to_string(game.Player().CurrentLogScope);
            w->ClickTool("Exit");
        });
    };
    closeWhenShown();
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("graphs"));
    EXPECT_EQ(seen, "Win Rate & Won/Lost 0");

    closeWhenShown();
    services.Charts(nullptr, From(ChartsRequest::Origin::Drills));
    EXPECT_EQ(seen, "True Count 0");

    // The log window: one node, no node, two nodes, the root.
    ChartsRequest log;
    log.From = ChartsRequest::Origin::LogWindow;
    // The number of boxes is kept to show that the two refused requests add one box each and open
    // no window.
    const std::size_t boxes = services.Messages.ShownBoxes().size();
    services.Charts(nullptr, log);
    EXPECT_EQ(Texts().back(),
              "Select one session, trip or user in the list using the mouse before pressing the "
              "GRAPHS button.");
    log.SelectedNodes = {{LogRowCondition::Kind::User, kPlayer}, {LogRowCondition::Kind::Trip, 0, 1}};
    services.Charts(nullptr, log);
    EXPECT_EQ(Texts().back(), "You can only select one trip, user or session or all logs when using graphs.");
    EXPECT_EQ(services.Messages.ShownBoxes().size(), boxes + 2);
    // Cutting the list to one entry leaves the user node, which is accepted and opens the window
    // with scope 100.
    log.SelectedNodes.resize(1);
    closeWhenShown();
    services.Charts(nullptr, log);
    EXPECT_EQ(seen, "Win Rate & Won/Lost 100");
    log.SelectedNodes.clear();
    // The root stands for all logs, hence scope 4, the same value that the All Logs tool sets.
    log.RootSelected = true;
    closeWhenShown();
    services.Charts(nullptr, log);
    EXPECT_EQ(seen, "Win Rate & Won/Lost 4");
}

// The log window's "&Graphs" button opens the real Charts window on the chosen node.
TEST_F(ChartsWindow, TheLogWindowsGraphsButtonOpensTheCharts) {
    RegisterChartsTools(game, services);
    StatsToolState state;
    frmlogs logs(game, services, state, nullptr);
    logs.Select({LogTreeKey::ForTrip(kPlayer, 1)});
    auto* graphs = logs.findChild<QPushButton*>(QStringLiteral("cmdgraphit"));
    ASSERT_NE(graphs, nullptr);
    ASSERT_TRUE(graphs->isEnabled());
    std::string seen;
    // The timer is set before the click, because click does not return until the modal window is
    // closed.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
        if (w == nullptr) return;
        // The data state is noted as well, so that a window opened on the trip but without its
        // rows would be noticed.
        seen = w->CurrentChartName() + " " + std::to_string(game.Player().CurrentLogScope) +
               (w->NoDataShown() ? " empty" : " drawn");
        w->ClickTool("Exit");
    });
    graphs->click();
    EXPECT_EQ(seen, "Win Rate & Won/Lost 100 drawn");
}

TEST(ChartPicture, KindsAndFailures) {
    testing::TempFolder data;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    std::string error;
    // The ending of the name picks the picture format. Each file has to load again and leave no
    // .part file behind.
    for (const char* name : {"a.png", "a.bmp", "a.jpg"}) {
        EXPECT_TRUE(SaveChartPicture(image, data.Path() / name, error)) << error;
        EXPECT_FALSE(QImage(QString::fromStdString((data.Path() / name).string())).isNull()) << name;
        EXPECT_FALSE(std::filesystem::exists(data.Path() / (std::string(name) + ".part")));
    }
    EXPECT_FALSE(SaveChartPicture(image, data.Path() / "a.xyz", error));
    EXPECT_NE(error.find("a.xyz"), std::string::npos);
    EXPECT_FALSE(ChartPictureWriterAvailable("XYZ", error));
    // A missing folder makes the save fail with the file named in the error. DoExport differs in
    // that it makes its folder itself.
    EXPECT_FALSE(SaveChartPicture(image, data.Path() / "missing" / "a.png", error));
    EXPECT_NE(error.find("a.png"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
