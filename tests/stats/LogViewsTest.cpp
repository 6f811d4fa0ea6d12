/*
 * Opens the log windows on a real players file and log in a temporary folder, works their buttons
 * and boxes, and checks the results on screen, in the player record in memory and in the bytes on
 * disk. The LogViews fixture writes two players and their rows before each test. Modal dialogs are
 * driven by a zero timer that is set before the call which opens them, because that call does not
 * return until the dialog closes. The last test needs no log and tries the table's own grids
 * directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/ImmediateWaits.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"
#include "engine/CasinoRecord.h"
#include "engine/CasinoState.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "stats/DiyTableModel.h"
#include "stats/LogSheetModel.h"
#include "stats/frmCustStat.h"
#include "stats/frmNewTrip.h"
#include "stats/frmss.h"
#include "stats/frmstats.h"
#include "stats/frmsummary.h"
#include "support/ReadOnlyPath.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

constexpr int kAnn = 2;
constexpr int kBob = 3;
// The number of bytes from one player's record to the next in names.dat. StoredWord steps by it,
// so Ann, player 2, starts at byte 8780.
constexpr int kRecord = 8780;

// Takes whole dollars and stores them doubled, as the log does. Both counts are 100, which stands
// for a count of zero. Tests change single fields of the result where they need something else.
LogRow Row(int user, int trip, int session, char bj, int bankroll, int bet, int seat = 0) {
    LogRow r;
    r.loguser = static_cast<std::int16_t>(user);
    r.trip = trip;
    r.logsession = session;
    r.logbj = bj;
    r.currentmoney = 2 * bankroll;
    r.logbet = 2 * bet;
    r.tips = seat;
    r.logcountwhole = r.LogCountTrue = 100;
    r.Hands = "T7v9";
    r.logdd = r.logsplit = r.logins = r.logsidebet = 'N';
    r.logstat = 'W';
    r.logerrorMade = 'Y';
    return r;
}

// Two players; Ann's trip 1 holds session 1 (3 hands) and session 2 (a checkpoint, 501 hands,
// a tournament row and an "N" row of no bet); Bob has a multi-player session and a row with no
// values at all.
class LogViews : public ::testing::Test {
  protected:
    // The players file and the log must be open before anything is written to them. Ann is the
    // current player, with trip 1 and session 2 as her present place, and this is what the session
    // and trip scopes of the tests refer to.
    LogViews() : services(game, test::TestServiceChoices(data.Path())) {
        test::OpenPlayersAndLog(services, data.Path());
        game.Start.PlayerNumber = kAnn;
        PlayerRecord& p = game.Player();
        p.PlayerName.Assign("Ann");
        p.TripNumber = 1;
        p.SessionCounter = 2;
        p.TournamentMode = 2;
        p.StartingMoney = Money::FromWhole(1000);
        // Seat names are counted from 0, so index 2 is seat 3 and index 3 is seat 4, the two seats
        // Bob's session uses.
        p.SeatPlayers.Name[2].Assign("Ann");
        p.SeatPlayers.Name[3].Assign("Carl");
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WritePlayer(kAnn, p).Ok);
        PlayerRecord bob;
        bob.PlayerName.Assign("Bob");
        EXPECT_TRUE(services.Players.WritePlayer(kBob, bob).Ok);
        std::int32_t trip = 0;
        EXPECT_TRUE(services.Database.AddTrip(trip, "Trip1"));
        std::vector<LogRow> rows{Row(kAnn, 1, 1, 'C', 1000, 0), Row(kAnn, 1, 1, 'N', 1010, 10),
                                 Row(kAnn, 1, 1, 'N', 1000, 10), Row(kAnn, 1, 1, '3', 1015, 10),
                                 Row(kAnn, 1, 2, 'C', 1015, 0)};
        // The first hand leaves the bankroll at 1015, the second at 1016, and so on. The
        // tournament row and the row without a bet sit in the middle of the session, so a sheet
        // that counted them would show 503 hands instead of 501.
        for (int i = 0; i < 501; ++i) {
            rows.push_back(Row(kAnn, 1, 2, 'N', 1015 + i, 1));
            if (i == 250) rows.push_back(Row(kAnn, 1, 2, 'X', 1000, 0));
            if (i == 251) rows.push_back(Row(kAnn, 1, 2, 'N', 1000, 0));
        }
        rows.push_back(Row(kBob, 2, 1, 'C', 500, 0));
        rows.push_back(Row(kBob, 2, 1, 'X', 500, 0));
        rows.push_back(Row(kBob, 2, 1, 'N', 520, 20, 3));
        rows.push_back(Row(kBob, 2, 1, 'N', 480, 20, 4));
        EXPECT_TRUE(services.Database.AppendRows(rows));
        // Only the user, trip and session are filled in. Every reader of the log has to get past
        // the missing values in the other columns.
        LogRow empty;
        empty.loguser = kBob;
        empty.trip = 2;
        empty.logsession = 1;
        EXPECT_TRUE(services.Database.AppendRow(empty));
    }

    // Reads a 16-bit value straight from the file, low byte first, to show that a change was
    // stored and not just made in memory. Players are numbered from 1. The buffer starts as zeros,
    // so a read that fails looks like a stored 0.
    std::int16_t StoredWord(int player, int offset) {
        std::ifstream file(data.Path() / "names.dat", std::ios::binary);
        file.seekg((player - 1) * kRecord + offset);
        unsigned char b[2] = {};
        file.read(reinterpret_cast<char*>(b), 2);
        return static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }

    // The order of these members matters: services is built from the other two, so they must be
    // constructed before it and outlive it.
    testing::TempFolder data;
    Game game;
    Services services;
};

// The session has 501 hands, one more than a page holds, so the second page has a single row.
TEST_F(LogViews, SheetPagesAndChangesScope) {
    game.Player().CurrentLogScope = 0;
    frmss sheet(game, services, nullptr);
    sheet.show();
    EXPECT_EQ(sheet.Caption(), QStringLiteral("Selected: Current Session (hands 1 through 500)"));
    ASSERT_EQ(sheet.Sheet().Rows().size(), 500u);
    EXPECT_EQ(sheet.Sheet().Rows()[0][0], "Trip1");
    EXPECT_EQ(sheet.Sheet().Rows()[0][4], "1015");
    EXPECT_EQ(sheet.Sheet().Rows()[499][2], "500");
    EXPECT_TRUE(sheet.Tool(QStringLiteral("Next"))->isEnabled());
    EXPECT_FALSE(sheet.Tool(QStringLiteral("Back"))->isEnabled());
    EXPECT_TRUE(sheet.Tool(QStringLiteral("Current Session"))->isChecked());
    test::SaveScreenshot(sheet, "stats/frmss-session");

    sheet.ClickTool(QStringLiteral("Next"));
    EXPECT_EQ(sheet.Caption(), QStringLiteral("Selected: Current Session (hands 501 through 501)"));
    ASSERT_EQ(sheet.Sheet().Rows().size(), 1u);
    EXPECT_EQ(sheet.Sheet().Rows()[0][2], "501");
    EXPECT_FALSE(sheet.Tool(QStringLiteral("Next"))->isEnabled());
    EXPECT_TRUE(sheet.Tool(QStringLiteral("Back"))->isEnabled());
    test::SaveScreenshot(sheet, "stats/frmss-page2");

    // The user scope keeps the page start: hands 501 to 504 of Ann's 504.
    sheet.ClickTool(QStringLiteral("Current User"));
    // Ann has 3 + 501 = 504 hands in all. The start of 500 is kept from the session's second page,
    // which leaves four rows.
    EXPECT_EQ(sheet.SheetPageStart(), 500);
    EXPECT_EQ(sheet.Caption(), QStringLiteral("Selected: Current User (hands 501 through 504)"));
    // Byte 4478 of the record holds the log scope, and 2 is the current user. The click on the
    // tool alone has to write it to the file.
    EXPECT_EQ(StoredWord(kAnn, 4478), 2);

    // Custom needs a selection that this window cannot make, so the click only shows a message and
    // the scope stays at 2.
    sheet.ClickTool(QStringLiteral("Custom"));
    EXPECT_EQ(
        services.Messages.ShownBoxes().back().text,
        QStringLiteral(
            "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS."));
    EXPECT_EQ(game.Player().CurrentLogScope, 2);
    sheet.ClickTool(QStringLiteral("Back"));
    EXPECT_EQ(sheet.SheetPageStart(), 0);
}

TEST_F(LogViews, TheStatisticsLogToolShowsTheSheetOfItsScope) {
    game.Player().CurrentLogScope = 1;
    frmstats stats(game, services, nullptr);
    stats.show();
    QString caption;
    // The click on Log below blocks while the sheet is open. The timer fires inside the sheet's
    // own event loop, reads the caption and closes the sheet, which lets the click return.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<frmss*>(QApplication::activeModalWidget());
        if (sheet == nullptr) return;
        caption = sheet->Caption();
        sheet->close();
    });
    stats.ClickTool(QStringLiteral("Log"));
    EXPECT_EQ(caption, QStringLiteral("Selected: Current Trip (hands 1 through 500)"));
}

TEST_F(LogViews, SheetOfACustomSelectionAndOfNoScope) {
    game.Player().CurrentLogScope = 100;
    // Ann and her session 1 again: that session's hands show twice, numbered on.
    frmss sheet(
        game, services, nullptr,
        frmss::Options{{{LogNodeKey::Kind::User, kBob, 0, 0}, {LogNodeKey::Kind::Session, kAnn, 1, 1}}});
    const auto& rows = sheet.Sheet().Rows();
    // Bob's two seat hands come first and Ann's three from session 1 follow, in the order of the
    // selection. Row index 2 is therefore Ann's first hand and carries the number 3. Bob's row
    // without values is not counted.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "");  // Bob's trip 2 has no Trips row
    EXPECT_EQ(rows[2][2], "3");
    EXPECT_EQ(rows[2][0], "Trip1");
    EXPECT_TRUE(sheet.Tool(QStringLiteral("Custom"))->isChecked());

    // Neither number is a scope, so the sheet stays empty and keeps its plain caption.
    for (const std::int16_t scope : {3, 7}) {
        game.Player().CurrentLogScope = scope;
        frmss none(game, services, nullptr);
        EXPECT_TRUE(none.Sheet().Rows().empty());
        EXPECT_EQ(none.Caption(), QStringLiteral("Current Log"));
    }
}

TEST_F(LogViews, SheetOfAFileThatIsNoDataBaseSaysSoOnce) {
    services.Database.Close();
    {
        std::ofstream bad(data.Path() / "other.mdb");
        bad << "not a data base";
    }
    EXPECT_FALSE(services.Database.Open(data.Path() / "other.mdb"));
    // Counted after the failed Open, so a message shown by Open itself does not mix with the one
    // expected from the sheet.
    const std::size_t before = services.Messages.ShownBoxes().size();
    frmss sheet(game, services, nullptr);
    EXPECT_TRUE(sheet.Sheet().Rows().empty());
    EXPECT_EQ(services.Messages.ShownBoxes().size(), before + 1);
}

TEST_F(LogViews, SummaryTicksDragsAndSorts) {
    // Column flags use -1 for shown. Flag 0 belongs to grid column 2, since the row's name and the
    // hand count come before the optional columns; box 4 in the same way controls column 6.
    game.Player().DiyColumns[0] = -1;  // Start
    frmsummary summary(game, services, nullptr);
    summary.show();
    const DiyTableModel& table = summary.Table();
    // Ann's casino visits, then seats 3 and 4 once Bob's multi-player session began.
    ASSERT_EQ(table.Rows().size(), 4u);
    // Player names are padded with blanks to ten characters, so the comparison includes them.
    EXPECT_EQ(table.Rows()[2].Cells[0], "Ann       ");
    EXPECT_EQ(table.Rows()[3].Cells[0], "Carl      ");
    EXPECT_EQ(summary.Instruction().left(60),
              QStringLiteral("Select the columns from the list below. Since this is a multi-player session")
                  .left(60));
    EXPECT_TRUE(summary.ColumnShown(2));
    EXPECT_FALSE(summary.ColumnShown(6));
    test::SaveScreenshot(summary, "stats/frmsummary-multiplayer");

    summary.ColumnBox(4)->click();  // Won/Lost
    EXPECT_TRUE(summary.ColumnShown(6));
    // The column flags start at byte 530 and take two bytes each, which puts flag 4 at byte 538.
    EXPECT_EQ(StoredWord(kAnn, 530 + 2 * 4), -1);

    // Dragging a column changes only where it is shown; its own number stays 1. The new leading
    // column decides the sort, so the rows must now rise by hand count.
    summary.DragColumn(summary.FindDiyColumn(1), 0);  // sort by Hands first
    EXPECT_EQ(summary.FindDiyColumn(1), 0);
    for (std::size_t i = 1; i < table.Rows().size(); ++i)
        EXPECT_LE(*table.Rows()[i - 1].Numbers[1], *table.Rows()[i].Numbers[1]);
}

TEST_F(LogViews, SummaryOfASinglePlayerLogEndsWithTotals) {
    // Without Bob's seats the log counts as single-player, and the table ends with a totals row.
    ASSERT_TRUE(services.Database.DeleteRows({{LogRowCondition::Kind::User, kBob, 0, 0}}));
    frmsummary summary(game, services, nullptr);
    summary.show();
    const auto& rows = summary.Table().Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().Cells[0], "TOTALS ");
    test::SaveScreenshot(summary, "stats/frmsummary");
    // A tournament row was met: the totals stay through the sort.
    const std::size_t count = rows.size();
    summary.DragColumn(summary.FindDiyColumn(1), 0);
    EXPECT_EQ(summary.Table().Rows().size(), count);
}

// Each casino visit is named from the casino file; a number no record holds (32000) gives no name.
TEST_F(LogViews, SummaryNamesEachVisitsCasinoOrNone) {
    // Clears the fixture's rows, so the two visits added below are the first two rows of the
    // table.
    for (const int user : {kAnn, kBob})
        ASSERT_TRUE(services.Database.DeleteRows({{LogRowCondition::Kind::User, user, 0, 0}}));
    CasinoRecord casino;
    casino.CasinoTitle.Assign("Golden Nugget");
    {
        // The inner block ends the life of the file object before the summary looks for casino
        // names in the same file.
        RecordFile file;
        ASSERT_TRUE(file.Open(data.Path() / kCasinoFileDefault, CasinoRecord::kSize,
                              RecordFile::OpenMode::CreateIfMissing));
        ASSERT_TRUE(file.Write(1, EncodeRecord(casino)));
    }
    LogRow known = Row(kAnn, 1, 3, 'C', 1000, 0);
    known.logcasnam = 1;
    LogRow unknown = Row(kAnn, 1, 4, 'C', 1020, 0);
    unknown.logcasnam = 32000;
    // Each visit is a checkpoint naming the casino and one hand after it. The checkpoint must come
    // first, because the hand rows carry no casino number here.
    ASSERT_TRUE(services.Database.AppendRows(
        {known, Row(kAnn, 1, 3, 'N', 1020, 20), unknown, Row(kAnn, 1, 4, 'N', 1000, 20)}));
    frmsummary summary(game, services, nullptr);
    summary.show();
    const auto& rows = summary.Table().Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(QString::fromStdString(rows[0].Cells[0]).trimmed(), QStringLiteral("Golden Nugget"));
    EXPECT_EQ(QString::fromStdString(rows[1].Cells[0]).trimmed(), QString());
    // Cell and number 1 are the hand count. An unknown casino costs the row its name but not its
    // hands.
    EXPECT_EQ(rows[1].Numbers[1], std::optional<double>(1));  // its one hand still counts
    EXPECT_TRUE(services.Messages.ShownBoxes().empty());
}

TEST_F(LogViews, NewTripStoresATripAndNewSessionCountsASession) {
    // AddTrip takes a number to start from and stores the trip under a higher one: starting from
    // 1, this trip becomes 2.
    std::int32_t taken = 1;
    ASSERT_TRUE(services.Database.AddTrip(taken, "Someone else's"));  // trip 2 is taken
    int resets = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmNewTrip*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // The suggested name comes from the player's own trip number, 1 + 1. The number really
        // stored is 3, because 2 is taken, so the name and the number may differ.
        EXPECT_EQ(dialog->TripNameBox()->text(), QStringLiteral("Trip2"));
        test::SaveScreenshot(*dialog, "stats/frmNewTrip");
        dialog->TripNameBox()->setText(QStringLiteral("Reno"));
        dialog->StartTrip();
    });
    EXPECT_EQ(StartNewSession(game, services, nullptr, [&] { ++resets; }), NewTripChoice::Trip);
    EXPECT_EQ(game.Player().TripNumber, 3);
    EXPECT_EQ(services.Database.TripName(3), std::optional<std::string>("Reno"));
    EXPECT_EQ(game.Player().SessionCounter, 3);
    // The player's keep flag for trips is not set, so the callback that resets the bankroll runs
    // once.
    EXPECT_EQ(resets, 1);
    // Reads the record back from the file, since the new numbers must outlive the program and not
    // just sit in memory.
    PlayerRecord stored;
    ASSERT_TRUE(services.Players.ReadPlayer(kAnn, stored).Ok);
    EXPECT_EQ(stored.TripNumber, 3);
    EXPECT_EQ(stored.SessionCounter, 3);

    // With the keep flag for sessions set, a new session raises the session counter from 3 to 4,
    // leaves the trip at 3 and does not call the reset again.
    game.Player().KeepBankrollFlags.Session = -1;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<frmNewTrip*>(QApplication::activeModalWidget()))
            dialog->StartSession();
    });
    EXPECT_EQ(StartNewSession(game, services, nullptr, [&] { ++resets; }), NewTripChoice::Session);
    EXPECT_EQ(game.Player().TripNumber, 3);
    EXPECT_EQ(game.Player().SessionCounter, 4);
    EXPECT_EQ(resets, 1);  // the bankroll is kept
}

TEST_F(LogViews, NewTripBankrollBoxAndExit) {
    frmNewTrip dialog(game, services, nullptr);
    // The window has a close button but can be neither minimized nor maximized.
    EXPECT_TRUE(dialog.windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // A half goes to the even dollar, so 12.5 becomes 12, and the box is rewritten with the amount
    // in use.
    dialog.StartMoneyBox()->setText(QStringLiteral("12.5"));
    EXPECT_TRUE(dialog.CheckStartMoneyBox());
    EXPECT_EQ(dialog.StartMoneyBox()->text(), QStringLiteral("12"));
    dialog.KeepBox(0)->setChecked(true);
    dialog.StartMoneyBox()->setText(QStringLiteral("lots"));
    EXPECT_FALSE(dialog.CheckStartMoneyBox());
    EXPECT_EQ(services.Messages.ShownBoxes().back().text,
              QStringLiteral("Non-numeric character found in START MONEY box"));
    // Closing without a choice starts no trip or session. The tick in the keep box stays in the
    // player record all the same.
    dialog.reject();
    EXPECT_EQ(dialog.Choice(), NewTripChoice::None);
    EXPECT_EQ(game.Player().StartingMoney, Money::FromWhole(1000));  // a non-number keeps the old amount
    EXPECT_EQ(game.Player().KeepBankrollFlags.Trip, -1);
}

TEST_F(LogViews, NewTripThatCannotBeStoredKeepsTheDialogOpen) {
    frmNewTrip dialog(game, services, nullptr);
    // The failure has to leave everything as it was: the window open, no choice made and the trip
    // number unchanged, so that the player can try again or leave.
    dialog.show();
    // No trip number is left above the player's: the data base refuses the row.
    game.Player().TripNumber = 2147483647;
    dialog.StartTrip();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Choice(), NewTripChoice::None);
    EXPECT_EQ(game.Player().TripNumber, 2147483647);
    EXPECT_TRUE(
        services.Messages.ShownBoxes().back().text.startsWith(QStringLiteral("The new trip was not stored")));
}

TEST_F(LogViews, NewTripOnAReadOnlyDataBaseKeepsTheDialogOpen) {
    const std::int32_t trip = game.Player().TripNumber;
    const auto file = services.Database.Path();
    // Reads the names under the next five trip numbers. Comparing the list before and after shows
    // that no trip was added, under whichever of these numbers it might have gone.
    const auto tripsAbove = [&] {
        std::vector<std::optional<std::string>> names;
        for (int k = 1; k <= 5; ++k)
            names.push_back(services.Database.TripName(trip + k));
        return names;
    };
    const auto before = tripsAbove();
    services.Database.Close();
    {
        // The folder is locked along with the file, so that nothing new can be created beside the
        // log either. Both locks last until the end of this block.
        const test::ReadOnlyPath folder(file.parent_path());
        const test::ReadOnlyPath log(file);
        services.Database.Open(file);  // opens read-only or not at all: either way nothing is stored
        frmNewTrip dialog(game, services, nullptr);
        dialog.show();
        dialog.TripNameBox()->setText(QStringLiteral("Tahoe"));
        dialog.StartTrip();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Choice(), NewTripChoice::None);
        EXPECT_EQ(game.Player().TripNumber, trip);
        EXPECT_TRUE(services.Messages.ShownBoxes().back().text.startsWith(
            QStringLiteral("The new trip was not stored")))
            << services.Messages.ShownBoxes().back().text.toStdString();
        // Closed while the locks still hold, so the data base is opened afresh below, once the
        // paths are writable again, and shows what is really in the file.
        services.Database.Close();
    }
    ASSERT_TRUE(services.Database.Open(file));
    EXPECT_EQ(tripsAbove(), before);
}

// The table's grids as the dialog sees them: row 0 is the heading.
struct FakeGrids : StatGridsHost {
    // Remembers the last state set for each grid and row. Looking up a pair that was never set
    // gives false, so a check for "not hidden" passes even when no call was made.
    std::map<std::pair<int, int>, bool> Hidden;
    // Grid 0 has more rows than the dialog offers and is cut to 16, while the other grids have 10
    // and offer 9, leaving out the heading.
    int RowCount(int grid) const override { return grid == 0 ? 30 : 10; }
    QString Text(int grid, int row) const override {
        return row == 0 ? QStringLiteral("Grid %1").arg(grid)
                        : QStringLiteral("Stat %1.%2").arg(grid).arg(row);
    }
    void SetRowHidden(int grid, int row, bool hidden) override { Hidden[{grid, row}] = hidden; }
};

TEST_F(LogViews, CustomizeStatsHidesRowsAndHotSpots) {
    game.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(1, 2)] = 3;  // a damaged flag
    FakeGrids grids;
    frmCustStat dialog(game, services, grids, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.Grid(0)->rowCount(), 16);
    EXPECT_EQ(dialog.Grid(1)->rowCount(), 9);
    test::SaveScreenshot(dialog, "stats/frmCustStat");

    dialog.ClickRow(0, 5);
    EXPECT_TRUE((grids.Hidden[{0, 5}]));
    // The row flags start at byte 2060, two bytes each, at the place HiddenStatRowIndex gives for
    // the grid and row. A hidden row is stored as -1, and the second click writes 0 again.
    EXPECT_EQ(StoredWord(kAnn, 2060 + 2 * static_cast<int>(PlayerRecord::HiddenStatRowIndex(0, 5))), -1);
    dialog.ClickRow(0, 5);
    EXPECT_FALSE((grids.Hidden[{0, 5}]));
    EXPECT_EQ(StoredWord(kAnn, 2060 + 2 * static_cast<int>(PlayerRecord::HiddenStatRowIndex(0, 5))), 0);
    dialog.ClickRow(1, 2);  // the stored 3 counts as set: one click shows the row again
    EXPECT_FALSE((grids.Hidden[{1, 2}]));
    EXPECT_EQ(game.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(1, 2)], 0);

    // setChecked does not count as a click, so it only makes sure that the box starts ticked. The
    // click after it then clears the box and runs the dialog's handler.
    dialog.ShowBox(3)->setChecked(true);
    dialog.ShowBox(3)->click();  // cleared: the hot spot goes off
    // The hot spot flags start at byte 2774 and work the other way round from a tick: -1 means
    // switched off and 0 means shown.
    EXPECT_EQ(StoredWord(kAnn, 2774 + 2 * 3), -1);
    dialog.ShowBox(3)->click();
    EXPECT_EQ(StoredWord(kAnn, 2774 + 2 * 3), 0);
}

// The table's grids start with their first statistic: statistic row r is the grid's row r - 1.
TEST(TableStatGridsTest, StatisticRowsAreTheGridsRowsFromTheFirst) {
    QTableWidget grid(3, 2);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Aces")));
    grid.setItem(1, 0, new QTableWidgetItem(QStringLiteral("2's")));
    // Grids the table lacks are passed as null, and the calls further down use one of them on
    // purpose.
    TableStatGrids table({&grid, nullptr, nullptr, nullptr});
    // Statistic row 0 is a heading that the grid itself does not hold, so the grid's three rows
    // are reported as 3 + 1 = 4.
    EXPECT_EQ(table.Text(0, 0).toStdString(), "Shoe");
    EXPECT_EQ(table.Text(0, 1).toStdString(), "Aces");
    EXPECT_EQ(table.Text(0, 2).toStdString(), "2's");
    EXPECT_EQ(table.Text(0, 16).toStdString(), "Segment Counts ");  // not on the table yet
    EXPECT_EQ(table.RowCount(0), 4);
    // Statistic row 1 is the grid's row 0. Hiding it must leave the row below visible, which would
    // fail if the shift by one were missing.
    table.SetRowHidden(0, 1, true);
    EXPECT_TRUE(grid.isRowHidden(0));
    EXPECT_FALSE(grid.isRowHidden(1));
    table.SetRowHidden(0, 1, false);
    EXPECT_FALSE(grid.isRowHidden(0));
    // Both calls must do nothing and return. A row past the end or a null grid is to be expected
    // here, as the stored flags cover more rows than a table may have.
    table.SetRowHidden(0, 9, true);  // past the grid's rows
    table.SetRowHidden(1, 3, true);  // a grid the table lacks
    EXPECT_EQ(table.RowCount(1), 0);
}

}  // namespace
}  // namespace ovanta
