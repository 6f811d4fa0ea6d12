#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCandlestickSeries>
#include <QChart>
#include <QMenuBar>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <fstream>

#include "ChartFixtureLog.h"
#include "ChartRows.h"
#include "base/ImmediateWaits.h"
#include "charts/ChartPicture.h"
#include "charts/ChartView.h"
#include "charts/ChartsTools.h"
#include "charts/LogErrorCharts.h"
#include "charts/LogSummaryCharts.h"
#include "charts/frmgraphs.h"
#include "drills/DrillStats.h"
#include "drills/TestScriptRecord.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "journal/JournalTools.h"
#include "journal/frmJournal.h"
#include "platform/JournalDatabase.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

constexpr int kPlayer = 2;

LogRow Row(char bj, int bankroll, int bet, std::int32_t session = 1, std::int64_t tips = 0) {
    LogRow r;
    r.loguser = kPlayer;
    r.trip = 1;
    r.logsession = session;
    r.logbj = bj;
    r.currentmoney = 2 * bankroll;
    r.logbet = 2 * bet;
    r.tips = tips;
    return r;
}

ChartsRequest From(ChartsRequest::Origin origin) {
    ChartsRequest r;
    r.From = origin;
    return r;
}

class ChartsWindow : public ::testing::Test {
  protected:
    ChartsWindow()
        : services(game,
                   {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        services.Messages.InstallTestAnswers();
        EXPECT_TRUE(services.Players.Open(data.Path() / "names.dat").Ok);
        game.Start.PlayerNumber = kPlayer;
        PlayerRecord& p = game.Player();
        p.TripNumber = 1;
        p.SessionCounter = 1;
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WriteHeader(PlayerFile::NewHeader()).Ok);
        EXPECT_TRUE(services.Players.WritePlayer(kPlayer, p).Ok);
        EXPECT_TRUE(services.Database.Open(data.Path() / "logo.mdb")) << services.Database.LastError();
        // A session of 80 hands that wins steadily with a few tips, then a second session.
        std::vector<LogRow> rows{Row('C', 1000, 0), Row('N', 1000, 0)};
        for (int i = 0; i < 80; ++i)
            rows.push_back(
                Row(i % 7 == 3 ? '3' : 'N', 1000 + 3 * i - (i % 5) * 8, 10, 1, i % 9 == 0 ? 2 : 0));
        for (int i = 0; i < 5; ++i)
            rows.push_back(Row('N', 1200 + i, 10, 2, 4));
        EXPECT_TRUE(services.Database.AppendRows(rows));
    }

    frmgraphs::Options CountingReader() {
        frmgraphs::Options o;
        o.Reader = [this](const LogChartRead& read, LogChartColumns& rows, std::string& error) {
            ++reads;
            return ReadLogChartColumns(read, rows, error);
        };
        o.PrintTarget = data.Path() / "chart.pdf";
        return o;
    }

    std::unique_ptr<frmgraphs> Open(ChartsRequest request = {}) { return Open(request, CountingReader()); }
    std::unique_ptr<frmgraphs> Open(ChartsRequest request, frmgraphs::Options options) {
        auto w = std::make_unique<frmgraphs>(game, services, request, nullptr, std::move(options));
        w->showNormal();
        w->resize(1024, 768);
        w->show();
        QApplication::processEvents();
        return w;
    }

    std::int16_t StoredWord(int offset) {
        std::ifstream file(data.Path() / "names.dat", std::ios::binary);
        file.seekg((kPlayer - 1) * 8780 + offset);
        unsigned char b[2] = {};
        file.read(reinterpret_cast<char*>(b), 2);
        return static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }

    void WriteDrillRuns(int runs) {
        for (int i = 0; i < runs; ++i) {
            DrillRun run;
            run.Kind = DrillKind::Counting;
            run.SubDrill = 4;
            run.Speed = 8.0 + (i % 6);
            run.Rounds = 20;
            run.Errors = i % 4;
            run.ElapsedSeconds = 60 + 5 * (i % 3);
            run.Rating = 4000 + 150 * i - 300 * (i % 3);
            ASSERT_TRUE(AppendDrillRunToFile(data.Path(), kPlayer, run).Ok);
        }
    }

    std::vector<QString> Texts() {
        std::vector<QString> t;
        for (const auto& box : services.Messages.ShownBoxes())
            t.push_back(box.text);
        return t;
    }

    testing::TempFolder data;
    Game game;
    Services services;
    int reads = 0;
};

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
    for (const Case& c : {Case{"Current Trip", 1, 43}, Case{"All Logs", 4, 43}, Case{"Current User", 2, 43},
                          Case{"Current Session", 0, 41}}) {
        w->ClickTool(c.tool);
        EXPECT_EQ(game.Player().CurrentLogScope, c.scope) << c.tool;
        EXPECT_TRUE(w->Tool(c.tool)->isChecked()) << c.tool;
        EXPECT_EQ(w->View().Data().Categories, c.categories) << c.tool;
    }
    EXPECT_FALSE(w->Tool("All Logs")->isChecked());
    w->ClickTool("Custom");
    EXPECT_EQ(Texts().back(),
              "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS.");
    EXPECT_EQ(game.Player().CurrentLogScope, 0);
    EXPECT_FALSE(w->Tool("Custom")->isChecked());
}

TEST_F(ChartsWindow, SwitchesAreKeptWhereTheyBelong) {
    auto w = Open();
    const int readsBefore = reads;
    w->ClickTool("Three-D");
    EXPECT_EQ(game.Player().ChartSetting, -1);
    EXPECT_EQ(StoredWord(4480), -1);
    EXPECT_FALSE(w->Tool("Three-D")->isChecked());
    EXPECT_TRUE(w->View().Look().Flat);
    EXPECT_EQ(w->BackdropOn(), 0) << "the flat look turns the backdrop off";
    EXPECT_TRUE(w->Tool("Backdrop")->isChecked()) << "its check mark is left alone";
    test::SaveScreenshot(*w, "charts/win-rate-flat");
    w->ClickTool("Three-D");
    EXPECT_EQ(StoredWord(4480), 0);
    EXPECT_TRUE(w->Tool("Three-D")->isChecked());

    w->ClickTool("Backdrop");
    EXPECT_EQ(w->BackdropOn(), -1);
    EXPECT_EQ(w->View().Look().PageFill, ChartLook::Page::Gradient);
    w->ClickTool("Backdrop");
    EXPECT_EQ(w->BackdropOn(), 0);
    EXPECT_FALSE(w->Tool("Backdrop")->isChecked());
    w->ClickTool("Backdrop");

    w->ClickTool("Smoothing");
    EXPECT_TRUE(w->SmoothingOn());
    EXPECT_TRUE(w->View().Data().Smoothed);
    test::SaveScreenshot(*w, "charts/win-rate-smoothed");
    w->ClickTool("Smoothing");

    game.Player().ChartSetting2 = 1;  // damaged: still flips what the check mark shows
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

TEST_F(ChartsWindow, ShowToolBarSwapsTheBars) {
    auto w = Open();
    w->ClickTool("Show Tool Bar");
    EXPECT_FALSE(w->MenuBar()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->ToolBar()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Tool("Show Tool Bar")->isChecked());
    w->ClickTool("Show Tool Bar");
    EXPECT_TRUE(w->MenuBar()->isVisibleTo(w.get()));
    EXPECT_FALSE(w->ToolBar()->isVisibleTo(w.get()));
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
    for (int i = 0; i < 30; ++i)
        rows.push_back(Row('N', 200 - 25 * i, 25, 3, 2));
    ASSERT_TRUE(services.Database.AppendRows(rows));
    game.Player().SessionCounter = 3;
    w->ClickTool("Current User");
    w->ClickTool("Current Session");
    EXPECT_FALSE(w->View().Data().Stacked);
    test::SaveScreenshot(*w, "charts/tips-bankroll-below-zero");
}

TEST_F(ChartsWindow, PrintWritesAPdfAndTheScreenLookComesBack) {
    auto w = Open();
    const ChartLook screen = w->View().Look();
    w->ClickTool("Print");
    std::ifstream pdf(data.Path() / "chart.pdf", std::ios::binary);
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

TEST_F(ChartsWindow, HelpExitAndEscape) {
    auto w = Open();
    w->ClickTool("Help");
    ASSERT_NE(services.Help.Window(), nullptr);
    EXPECT_EQ(services.Help.PageFor(71).filename(), "71.html");
    services.Help.Window()->close();
    w->ClickTool("Exit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);

    auto again = Open();
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
}

TEST_F(ChartsWindow, ResizeAcross900PixelsReadsTheLogNoSecondTime) {
    auto w = Open();
    w->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(w->SeriesPenWidth(), 4);
    w->resize(901, 700);
    QApplication::processEvents();
    EXPECT_EQ(w->SeriesPenWidth(), 6);
    w->resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(w->View().Look().LegendPoints, 8);
    EXPECT_EQ(reads, 1);
}

TEST_F(ChartsWindow, DrillChartsFromTheDrillsScreen) {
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
    EXPECT_EQ(w->View().Data().Series[0].Name, "Speed");
    test::SaveScreenshot(*w, "charts/drill-timings");
    w->ClickTool("All Logs");  // a scope rebuilds the drill chart unchanged
    EXPECT_EQ(w->ChartId(), 104);
    EXPECT_EQ(w->View().Data().Series[0].Name, "Speed");
    EXPECT_EQ(reads, 0);

    w->ClickTool("Quick Count");
    EXPECT_TRUE(w->NoDataShown());
    EXPECT_EQ(w->NoDataText(), "No data for Quick Count");
    EXPECT_FALSE(w->Tool("True Count")->isChecked());
    test::SaveScreenshot(*w, "charts/no-data");
}

TEST_F(ChartsWindow, MissingOrDamagedDrillFilesAreOnlyRead) {
    auto w = Open(From(ChartsRequest::Origin::Drills));
    EXPECT_EQ(w->NoDataText(), "No data for True Count");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "stata.102")) << "the file is not created";
    // A short file with a slot number past the ring.
    std::vector<std::uint8_t> bytes(DrillStatsRecord::kSize + 40, 0);
    bytes[8] = 250;  // NextSlot[4] of record 1
    const std::size_t rating = 2 * (13 + 3 * 1300 + 400);
    bytes[rating] = 77;
    bytes[2 * (13 + 1300 + 400)] = 50;
    {
        std::ofstream file(data.Path() / "stata.102", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    w->ClickTool("True Count");
    EXPECT_FALSE(w->NoDataShown());
    ASSERT_EQ(w->View().Data().Categories, 1);
    EXPECT_EQ(*w->View().Data().Series[0].Cells[0], 77);
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "stata.102"), bytes.size());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ChartsWindow, DamagedSettingsInTheRecord) {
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
    auto journal = Open(From(ChartsRequest::Origin::Journal));
    EXPECT_EQ(journal->CurrentChartName(), "Cumulative Win");
    EXPECT_TRUE(journal->Tool("Cumulative Win")->isChecked());
    auto test = Open(From(ChartsRequest::Origin::TestManager));
    EXPECT_EQ(test->CurrentChartName(), "OVTest Ratings");
    EXPECT_EQ(reads, 0) << "neither reads the log";
    test->ClickTool("Win Rate & Won/Lost");
    EXPECT_EQ(reads, 1);
}

TEST_F(ChartsWindow, EveryLogChartFromItsToolOverTheFixtureLogInBothLooks) {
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
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        w->ClickTool(tools[i].name);
        EXPECT_TRUE(w->View().Look().Flat);
        EXPECT_EQ(w->View().Data().Categories, categories[i]) << tools[i].name;
    }
    test::SaveScreenshot(*w, "charts/counts-vs-bankroll-flat");
    w->ClickTool("Error Summary");
    test::SaveScreenshot(*w, "charts/error-summary-flat");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ChartsWindow, DamagedRowsReadThroughTheLogDrawDefinedValues) {
    std::vector<LogRow> rows;
    const int codes[] = {200, 255, 0, 25};
    const std::int16_t counts[] = {5000, -300, 5000, -300};
    const std::int16_t rounds[] = {-7, 30000, 150, 100};
    for (std::size_t i = 0; i < 4; ++i) {
        LogRow r = Row('N', 1000 + static_cast<int>(i), 10, 9);
        r.LogErrArray[0] = static_cast<char>(codes[i]);
        r.logcounttrue_before = counts[i];
        r.loghand = rounds[i];
        rows.push_back(r);
    }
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

TEST_F(ChartsWindow, JournalAndScriptChartsChosenFromTheTableShowTheMessageAndThePanel) {
    auto w = Open();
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
    w->ClickTool("Win Rate & Won/Lost");
    EXPECT_FALSE(w->NoDataShown());
}

TEST_F(ChartsWindow, JournalChartsFromTheJournalWindow) {
    {
        JournalDatabase journal;
        ASSERT_TRUE(journal.Open(data.Path() / std::string(JournalDatabase::kFileName), true));
        const std::int64_t sessions[][3] = {{100, 10, 1000}, {50, 0, 500}, {-80, 20, 1500}};
        int day = 1;
        for (const auto& [won, expenses, bet] : sessions) {
            JournalRow row;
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
    QTimer::singleShot(0, [&] {
        auto* journal = dynamic_cast<frmJournal*>(QApplication::activeModalWidget());
        if (journal == nullptr) return;
        QTimer::singleShot(0, [&] {
            auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
            if (w == nullptr) return;
            for (const char* name : {"Cumulative Win", "Cumulative EV"}) {
                if (name != w->CurrentChartName()) w->ClickTool(name);
                seen.push_back(w->CurrentChartName() + " " + std::to_string(w->View().Data().Categories));
            }
            w->ClickTool("Exit");
        });
        journal->OnTool(QStringLiteral("Charts"));
        journal->close();
    });
    RunJournal(game, services, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cumulative Win 3", "Cumulative EV 3"}));
    EXPECT_EQ(reads, 0);
}

TEST_F(ChartsWindow, JournalChartsFromTheJournalsRows) {
    ChartsRequest request = From(ChartsRequest::Origin::Journal);
    const auto whole = [](std::int64_t v) { return Money::FromWhole(v); };
    request.JournalRows = {{1, whole(100), whole(10), whole(1000)},
                           {2, whole(50), whole(0), whole(500)},
                           {3, whole(-80), whole(20), whole(1500)}};
    auto w = Open(request);
    EXPECT_EQ(w->View().TitleText(), "         OVJournal: Cumulative Win  ");
    ASSERT_EQ(w->View().Data().Categories, 3);
    EXPECT_DOUBLE_EQ(*w->View().Data().Series[0].Cells[2], 40);
    test::SaveScreenshot(*w, "charts/cumulative-win");
    w->ClickTool("Cumulative EV");
    EXPECT_NEAR(*w->View().Data().Series[1].Cells[2], 0.0233, 1e-4);
    test::SaveScreenshot(*w, "charts/cumulative-ev");
    w->ClickTool("OVTest Speed");
    EXPECT_TRUE(w->NoDataShown());
    EXPECT_EQ(reads, 0);

    // An empty selection: an empty chart and no message.
    auto empty = Open(From(ChartsRequest::Origin::Journal));
    EXPECT_FALSE(empty->NoDataShown());
    EXPECT_EQ(empty->View().Data().Categories, 0);
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(ChartsWindow, ScriptChartsFromTheTestManager) {
    TestScriptRecord script;
    script.StepCount = 3;
    script.RunCounter = 12;
    for (std::size_t run = 0; run < 12; ++run)
        for (std::size_t step = 0; step < 3; ++step) {
            script.ResultRating[step][run] = static_cast<std::int16_t>(1500 + 120 * run - 200 * step);
            script.ResultAccuracy[step][run] = static_cast<std::int16_t>(70 + 2 * run - 5 * step);
            script.ResultSpeed[step][run] = static_cast<std::int16_t>(90 + 4 * run + 10 * step);
        }
    ASSERT_TRUE(WriteScript(data.Path(), 5, script).Ok);
    RegisterChartsTools(game, services);

    std::vector<int> categories;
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
        EXPECT_NEAR(*w->View().Data().Series[2].Cells[0], 11, 1e-9);
        w->ClickTool("Exit");
    });
    OpenScriptCharts(services, nullptr, 5);
    EXPECT_EQ(categories, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(reads, 0);

    OpenScriptCharts(services, nullptr, std::nullopt);
    EXPECT_EQ(Texts().back(), "You must select one of the tests.");
    OpenScriptCharts(services, nullptr, 77);
    EXPECT_NE(Texts().back().indexOf("UST77.dat"), -1) << Texts().back().toStdString();

    // A short file: what it lacks reads as nothing recorded.
    std::ofstream(data.Path() / "UST6.dat", std::ios::binary) << std::string(1500, '\x01');
    std::string seen;
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<frmgraphs*>(QApplication::activeModalWidget());
        if (w == nullptr) return;
        seen = w->NoDataText().toStdString();
        w->ClickTool("Exit");
    });
    OpenScriptCharts(services, nullptr, 6);
    EXPECT_EQ(seen, "No data for OVTest Ratings");

    // Damaged counters handed over as they are: 300 steps, a counter of -5.
    ChartsRequest damaged = From(ChartsRequest::Origin::TestManager);
    damaged.Script.StepCount = 300;
    damaged.Script.RunCounter = -5;
    damaged.Script.Rating.assign(1600, 100);
    damaged.Script.Speed.assign(10, 50);
    auto w = Open(damaged);
    EXPECT_EQ(w->View().Data().Series.size(), 15u);
    EXPECT_EQ(w->View().Data().Categories, 100);
}

TEST_F(ChartsWindow, AFailingReadGivesTheDataBaseMessageAndAnEmptyChart) {
    frmgraphs::Options o = CountingReader();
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
    EXPECT_FALSE(w->DoExport("Percent", folder));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Texts().back(), "There is no chart group Percent.");

    WriteDrillRuns(3);
    ASSERT_TRUE(w->DoExport("DrCount", folder));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(std::filesystem::exists(folder / ExportFileName(i))) << i;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 12);
    EXPECT_EQ(w->CurrentChartName(), "Other SC Delta");
    EXPECT_EQ(w->ChartId(), 111);
    EXPECT_EQ(
        QImage(QString::fromStdString((folder / "zz02.jpg").string())).format() != QImage::Format_Invalid,
        true);

    // A folder that is a file: the first picture fails, named in the message.
    const auto blocked = data.Path() / "blocked";
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(w->DoExport("DrST", blocked));
    EXPECT_NE(Texts().back().indexOf("zz00.jpg"), -1) << Texts().back().toStdString();
}

TEST_F(ChartsWindow, OpenersFromTheTableAndTheLogWindow) {
    frmtable table;
    ConnectTableTools(table, game, services);
    RegisterChartsTools(game, services);
    SetOption(game.Player(), Opt::LogAllHands, false);
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("graphs"));
    ASSERT_EQ(services.Messages.ShownBoxes().size(), 1u);
    EXPECT_EQ(services.Messages.ShownBoxes()[0].title, "Disabled");
    EXPECT_EQ(services.Messages.ShownBoxes()[0].text, "Logging is disabled.");
    EXPECT_EQ(services.Messages.ShownBoxes()[0].icon, MessageBox::Icon::Critical);

    SetOption(game.Player(), Opt::LogAllHands, true);
    game.Player().CurrentLogScope = 100;
    std::string seen;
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
    const std::size_t boxes = services.Messages.ShownBoxes().size();
    services.Charts(nullptr, log);
    EXPECT_EQ(Texts().back(),
              "Select one session, trip or user in the list using the mouse before pressing the "
              "STATISTICS button.");
    log.SelectedNodes = {{LogRowCondition::Kind::User, kPlayer}, {LogRowCondition::Kind::Trip, 0, 1}};
    services.Charts(nullptr, log);
    EXPECT_EQ(Texts().back(), "You can only select one trip, user or session or all logs when using graphs.");
    EXPECT_EQ(services.Messages.ShownBoxes().size(), boxes + 2);
    log.SelectedNodes.resize(1);
    closeWhenShown();
    services.Charts(nullptr, log);
    EXPECT_EQ(seen, "Win Rate & Won/Lost 100");
    log.SelectedNodes.clear();
    log.RootSelected = true;
    closeWhenShown();
    services.Charts(nullptr, log);
    EXPECT_EQ(seen, "Win Rate & Won/Lost 4");
}

TEST(ChartViewKinds, TenThousandSessionsAreMergedForDrawingOnly) {
    LogChartColumns rows;
    std::int64_t money = 4000;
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
    EXPECT_LE(marks->count(), 640) << "at most one mark per two pixels";
    EXPECT_GT(marks->count(), 300);
    EXPECT_EQ(view.Data().Categories, 10000);
    test::SaveScreenshot(view, "charts/sessions-10000");
}

TEST(ChartViewKinds, TheRingHasItsHolePulledOutSlicesAndShares) {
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
        EXPECT_DOUBLE_EQ(ring->holeSize() * 2, ring->pieSize());
        ASSERT_EQ(ring->count(), 9);
        QPieSlice* over = ring->slices()[7];
        EXPECT_EQ(over->label(), "19%");
        EXPECT_TRUE(over->isExploded());
        EXPECT_DOUBLE_EQ(over->explodeDistanceFactor(), 0.1);
        EXPECT_EQ(over->labelPosition(), QPieSlice::LabelOutside);
        EXPECT_EQ(over->labelColor(), backdropIn == -1 ? QColor(255, 255, 0) : QColor(0, 0, 255));
        EXPECT_FALSE(ring->slices()[0]->isLabelVisible()) << "an empty slice shows no share";
    }
    // No error at all: an empty ring without percentages.
    for (auto& [kind, code] : codes)
        code = 0;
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

TEST(ChartPicture, KindsAndFailures) {
    testing::TempFolder data;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    std::string error;
    for (const char* name : {"a.png", "a.bmp", "a.jpg"}) {
        EXPECT_TRUE(SaveChartPicture(image, data.Path() / name, error)) << error;
        EXPECT_FALSE(QImage(QString::fromStdString((data.Path() / name).string())).isNull()) << name;
        EXPECT_FALSE(std::filesystem::exists(data.Path() / (std::string(name) + ".part")));
    }
    EXPECT_FALSE(SaveChartPicture(image, data.Path() / "a.xyz", error));
    EXPECT_NE(error.find("a.xyz"), std::string::npos);
    EXPECT_FALSE(ChartPictureWriterAvailable("XYZ", error));
    EXPECT_FALSE(SaveChartPicture(image, data.Path() / "missing" / "a.png", error));
    EXPECT_NE(error.find("a.png"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
