/*
 * Checks that the print commands of two statistics windows reach the print preview with the right
 * report. The fixture writes a player, a trip and eight log rows, then installs a report opener
 * that runs a real preview window, exports its HTML and notes the report type, document lines and
 * orientation. Each test opens a window, triggers its print command and reads those notes. The
 * opener finishes before the command returns, so a test can check the results at once.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "base/Clock.h"
#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "reports/ppv.h"
#include "shell/Services.h"
#include "stats/frmss.h"
#include "stats/frmsummary.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

constexpr int kPlayer = 2;

// Both money fields are stored doubled: a bankroll of 1010 and a bet of 10 go in as 2020 and 20.
LogRow Hand(int session, char bj, int bankroll, int bet) {
    LogRow r;
    r.loguser = kPlayer;
    r.trip = 1;
    r.logsession = session;
    r.logbj = bj;
    r.currentmoney = 2 * bankroll;
    r.logbet = 2 * bet;
    r.logcountwhole = r.LogCountTrue = 100;
    r.Hands = "T7v9";
    r.logdd = r.logsplit = r.logins = r.logsidebet = 'N';
    r.logstat = 'W';
    return r;
}

// The statistics windows over a small log, with the preview opened for real from their print
// commands (the print and file dialogs answered by the test).
class ReportsFromWindows : public ::testing::Test {
  protected:
    ReportsFromWindows() : services(game, test::TestServiceChoices(data.Path())) {
        // The player and log stores must be open before the writes below, which are checked one by
        // one so that a failed setup shows up here and not as a strange report.
        test::OpenPlayersAndLog(services, data.Path());
        game.Start.PlayerNumber = kPlayer;
        PlayerRecord& p = game.Player();
        p.PlayerName.Assign("Ann <Lee>");
        p.TripNumber = 1;
        p.SessionCounter = 1;
        p.CurrentLogScope = 0;
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WritePlayer(kPlayer, p).Ok);
        std::int32_t trip = 0;
        EXPECT_TRUE(services.Database.AddTrip(trip, "Trip1"));
        // One row marked 'C' with no bet, then seven marked 'N' whose bankroll climbs from 1000 to
        // 1060.
        std::vector<LogRow> rows{Hand(1, 'C', 1000, 0)};
        for (int i = 0; i < 7; ++i)
            rows.push_back(Hand(1, 'N', 1000 + 10 * i, 10));
        EXPECT_TRUE(services.Database.AppendRows(rows));

        // Takes the place of the program's own opener. It captures the fixture by this, so the
        // fixture must outlive any window that can still print.
        services.Reports = [this](QWidget* parent, const ReportRequest& request) {
            ppv::Seams seams;
            seams.Time = &clock;
            seams.AskHtmlFile = [this](QWidget*, const std::filesystem::path&) {
                return std::optional<std::filesystem::path>(data.Path() / "report.htm");
            };
            seams.OpenUrl = [this](const QUrl&) { return ++opened > 0; };
            // The preview lives only for this call, so whatever a test wants to know has to be
            // copied into the fixture's lists before the closing brace.
            ppv window(game, services, request, parent, std::move(seams));
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.ExportHtml();
            types.push_back(request.Type);
            documents.push_back(window.Document().Dump());
            orientations.push_back(window.Orientation());
        };
    }

    // Members are built in this order, and services is constructed from the folder's path and the
    // game, so data and game have to stay above it.
    testing::TempFolder data;
    Game game;
    Services services;
    ManualClock clock;
    std::vector<ReportType> types;
    std::vector<std::vector<std::string>> documents;
    std::vector<int> orientations;
    int opened = 0;
};

// Matches the start of a line only: rfind with position 0 tries no other place. Tests can
// therefore give just the part of a long table line they care about.
bool Contains(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST_F(ReportsFromWindows, SpreadSheetPrintsItsPageInLandscape) {
    frmss sheet(game, services, nullptr);
    sheet.show();
    sheet.ClickTool(QStringLiteral("Print"));
    // Stops the test when no report, or more than one, was asked for; the front() calls below need
    // an entry.
    ASSERT_EQ(types, (std::vector<ReportType>{ReportType::ReportLogSpreadSheet}));
    EXPECT_EQ(orientations.front(), 1);
    // Fourteen column formats come before the semicolon and the heading cells after it. Bankroll
    // follows Hand directly.
    EXPECT_TRUE(Contains(documents.front(),
                         "Table "
                         "<950|^950|^950|^950|^950|^950|^950|^950|^950|^1100|^1100|^950|^950|^950;Trip|"
                         "Session|Hand|Bankroll|"));
    EXPECT_TRUE(Contains(documents.front(), "Table <950|>950|"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "report.htm"));
}

TEST_F(ReportsFromWindows, DiyStatsPrintsTheShownColumns) {
    frmsummary summary(game, services, nullptr);
    summary.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&summary));
    summary.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(types, (std::vector<ReportType>{ReportType::ReportDiyStats}));
    EXPECT_EQ(orientations.front(), 0);
    // The document keeps the name as typed; the check on the HTML file further down expects the
    // escaped form.
    EXPECT_TRUE(Contains(documents.front(), "Paragraph Player:Ann <Lee>, Session:1"));
    EXPECT_TRUE(Contains(documents.front(), "Table ^"));
    // The HTML page escapes the name.
    std::ifstream file(data.Path() / "report.htm");
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string html((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("Player:Ann &lt;Lee&gt;"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
