/*
 * Opens the statistics window over a log in a temporary folder and checks its captions, tool
 * states, table cells, saved choices and log reading. The StatsWindow fixture stores the player
 * and seven log rows before a window exists, so the first read already finds them. The event loop
 * keeps running during a read, so tests call Settled before they look at cells that depend on it.
 * HeldReader stands in for the plain reader where a test needs a read to stay unfinished. Choices
 * made with the tools are also looked up in the bytes of names.dat.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "stats/StatsTools.h"
#include "stats/frmstats.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

constexpr int kStatsPlayer = 2;

// Money is passed in whole dollars and stored doubled: a bankroll of 995 becomes 1990 and a bet of
// 15 becomes 30. Rows built here carry 'W' in logstat even when the bankroll falls, so the dollar
// totals the tests expect follow the bankroll from row to row and not this letter.
LogRow Row(char bj, int bankroll, int bet, const char* hands, std::int32_t session = 1,
           std::int64_t tips = 0) {
    LogRow r;
    r.loguser = kStatsPlayer;
    r.trip = 1;
    r.logsession = session;
    r.logbj = bj;
    r.currentmoney = 2 * bankroll;
    r.logbet = 2 * bet;
    r.tips = tips;
    r.logsidebet = r.logdd = r.logsplit = r.logins = 'N';
    r.logstat = 'W';
    r.logcounttrue_before = r.logcountwhole = r.LogCountTrue = 100;
    r.loghand = 1;
    r.logdecks = 6;
    r.Hands = hands;
    return r;
}

// Holds reads back until released; counts them.
struct HeldReader {
    std::mutex Lock;
    std::condition_variable Released;
    bool Hold = false;
    int Reads = 0;
    // The returned function keeps a pointer to this reader, so the reader must outlive the window
    // that uses it. Declaring it before the window gives that order.
    StatsReadFunction Function() {
        return [this](const StatsReadRequest& request, const std::atomic<bool>& cancelled) {
            {
                std::unique_lock<std::mutex> lock(Lock);
                // Counted before the wait, so ReadCount includes a read that is still held.
                ++Reads;
                // Setting the cancel flag does not wake Released, so the wait ends every 5 ms to
                // look at the flag again. With an untimed wait a cancelled read would stay here
                // until SetHold was called.
                while (Hold && !cancelled.load())
                    Released.wait_for(lock, std::chrono::milliseconds(5));
            }
            return ReadStatsLog(request, cancelled);
        };
    }
    void SetHold(bool hold) {
        std::lock_guard<std::mutex> lock(Lock);
        Hold = hold;
        Released.notify_all();
    }
    int ReadCount() {
        std::lock_guard<std::mutex> lock(Lock);
        return Reads;
    }
};

class StatsWindow : public ::testing::Test {
  protected:
    // The bankroll runs from 1000 to 1020, which gives the $20 the tests expect, and the two rows
    // without hands leave five to count. Failures are reported with EXPECT because gtest's fatal
    // assertions cannot be used in a constructor.
    StatsWindow() : services(game, test::TestServiceChoices(data.Path())) {
        test::OpenPlayersAndLog(services, data.Path());
        game.Start.PlayerNumber = kStatsPlayer;
        PlayerRecord& p = game.Player();
        p.TripNumber = 1;
        p.SessionCounter = 1;
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WritePlayer(kStatsPlayer, p).Ok);
        EXPECT_TRUE(services.Database.AppendRows({Row('C', 1000, 0, ""), Row('N', 1000, 0, ""),
                                                  Row('N', 1010, 10, "T7v9"), Row('N', 995, 15, "96v9"),
                                                  Row('3', 1010, 10, "ATv5"), Row('N', 1030, 10, "A7v6"),
                                                  Row('N', 1020, 10, "TTvA")}));
    }

    std::unique_ptr<frmstats> Open(frmstats::Options options = {}) {
        auto window = std::make_unique<frmstats>(game, services, nullptr, std::move(options));
        window->show();
        return window;
    }

    // Processes events until no read is under way, and returns false if that takes longer than 30
    // seconds.
    static bool Settled(frmstats& w) {
        return QTest::qWaitFor([&] { return !w.Reading(); }, 30000);
    }

    // Reads a 16-bit value, low byte first, straight from the file, so a test sees what was
    // written and not what the Game object holds. A player's record takes 8780 bytes: for player 2
    // and offset 4591 the position is 1 * 8780 + 4591 = 13371. If the read fails, both bytes stay
    // zero and the result is 0.
    std::int16_t StoredWord(int offset) {
        std::ifstream file(data.Path() / "names.dat", std::ios::binary);
        file.seekg((kStatsPlayer - 1) * 8780 + offset);
        unsigned char b[2] = {};
        file.read(reinterpret_cast<char*>(b), 2);
        return static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }

    // The order of these members matters: services is built from the folder's path and the game,
    // so both must be constructed before it and destroyed after it.
    testing::TempFolder data;
    Game game;
    Services services;
};

TEST_F(StatsWindow, OpensOnDollarsWonWhenAFirstTwoCardsMeasureWasStored) {
    // Choosing Advantage stores 1000 in place of its own view code 308, so the stored value does
    // not tell which measure was on show.
    game.Player().StatsView = 1000;
    auto w = Open();
    ASSERT_TRUE(Settled(*w));
    EXPECT_EQ(w->windowTitle(), "OV Statistics");
    EXPECT_EQ(w->View().ViewCaption, "Dollars Won");
    EXPECT_TRUE(w->Tool("Dollars Won")->isChecked());
    EXPECT_EQ(w->Tables().pnlTable, "Dollars Won");
    EXPECT_EQ(w->ScopeCaption(), "Selected: Current Session");
    EXPECT_TRUE(w->Tool("Current Session")->isChecked());
    // Last bankroll less the first, 1020 - 1000. The report snapshot below holds the same cell
    // with the two indexes swapped.
    EXPECT_EQ(w->Tables().G1.At(8, 12).Text, "$20");
    EXPECT_TRUE(game.Stats.StatsWindowOpen);
    EXPECT_TRUE(w->Tool("Log")->isEnabled());

    // Print hands the preview a way to read the view's title and grid at every build.
    std::vector<ReportRequest> requests;
    services.Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    w->ClickTool("Print");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportSessionStats);
    const auto snapshot = std::get<SessionStatsSnapshot>(requests[0].Snapshot());
    EXPECT_EQ(snapshot.ViewTitle, "Dollars Won");
    EXPECT_EQ(snapshot.Cells.at(12).at(8), "$20");
}

TEST_F(StatsWindow, ViewToolsRebuildWithoutAReadAndEveryToolIsSaved) {
    auto w = Open();
    ASSERT_TRUE(Settled(*w));
    // Opening the window has already started a read, so the later checks count from this number.
    const int reads = w->ReadsStarted();
    for (const char* tool : {"Hand Counts", "Summary", "Streaks", "True Count", "Running Count", "Deck Depth",
                             "Win % including Pushes", "Win % excluding Pushes"}) {
        w->ClickTool(tool);
        EXPECT_EQ(w->Tables().pnlTable, tool);
        EXPECT_EQ(StoredWord(4591), *ViewOfTool(tool)) << tool;
    }
    w->ClickTool("Advantage");
    EXPECT_EQ(w->Tables().pnlTable, "First Two Cards: Advantage");
    EXPECT_EQ(w->View().ViewCode, 308);
    EXPECT_EQ(StoredWord(4591), 1000);
    EXPECT_TRUE(w->Tool("Advantage")->isChecked());
    EXPECT_FALSE(w->Tool("Win % excluding Pushes")->isChecked());
    // Nine views were built from the data of one read. A change of scope, as below, needs a new
    // one.
    EXPECT_EQ(w->ReadsStarted(), reads);

    w->ClickTool("All Logs");
    EXPECT_EQ(game.Player().CurrentLogScope, 4);
    EXPECT_EQ(StoredWord(4478), 4);
    EXPECT_EQ(w->ScopeCaption(), "Selected: ALL Logs");
    EXPECT_TRUE(w->Tool("All Logs")->isChecked());
    EXPECT_FALSE(w->Tool("Current Session")->isChecked());
    EXPECT_EQ(w->ReadsStarted(), reads + 1);
    ASSERT_TRUE(Settled(*w));

    w->ClickTool("Custom");
    ASSERT_EQ(services.Messages.ShownBoxes().size(), 1u);
    EXPECT_EQ(services.Messages.ShownBoxes()[0].text,
              "To display a custom set of logs, exit this screen and select STATISTICS - MAINTAIN LOGS.");
    EXPECT_EQ(game.Player().CurrentLogScope, 4);
    EXPECT_FALSE(w->Tool("Custom")->isChecked());
    EXPECT_EQ(w->ReadsStarted(), reads + 1);
}

TEST_F(StatsWindow, AHandWrittenToTheLogUpdatesTheOpenWindow) {
    auto w = Open();
    ASSERT_TRUE(Settled(*w));
    w->ClickTool("Hand Counts");
    EXPECT_EQ(w->Tables().G1.At(8, 12).Text, "5");
    ASSERT_TRUE(services.Database.AppendRow(Row('N', 1040, 10, "T9v7")));
    // Nothing is clicked here, so the sixth hand can only appear because the window reacts to the
    // write. That may happen after AppendRow has returned, hence the polling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Tables().G1.At(8, 12).Text == "6"; }, 30000));
}

// The table's command waits while the window is up; a second command meanwhile only brings it
// forward, and after it closed the command opens it again.
TEST_F(StatsWindow, TheTablesCommandShowsTheWindowModallyAndAgainAfterItClosed) {
    frmtable table;
    ConnectTableTools(table, game, services);
    RegisterStatsTools(services.Tools);
    const auto find = [&] { return table.findChild<frmstats*>(); };
    const auto command = [&] {
        emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("statistics tables"));
    };
    // What the timer finds while the command is waiting. The defaults contradict the expected
    // values, so a timer that never fires or finds no window fails the test.
    struct Seen {
        bool Modal = false;
        std::int16_t Scope = -1;
        bool Queried = false;
        std::size_t Windows = 0;
    };
    const auto openAndClose = [&] {
        Seen seen;
        // Runs inside the command's wait, if it waits at all.
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            frmstats* shown = find();
            if (shown == nullptr) return;
            seen.Modal = QApplication::activeModalWidget() == shown;
            seen.Scope = game.Player().CurrentLogScope;
            seen.Queried = Settled(*shown) && game.Stats.StatsWindowOpen;
            command();
            seen.Windows = table.findChildren<frmstats*>().size();
            // Closing the window ends the wait of the outer command, which could not return
            // otherwise.
            shown->close();
        });
        // A zero timer fires once an event loop runs, so it has to be started before the command
        // enters its own.
        inside.start(0);
        command();
        inside.stop();
        return seen;
    };
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        // Reset in each round, so that the 0 seen inside the wait must have been set by opening
        // the window.
        game.Player().CurrentLogScope = 100;
        const Seen seen = openAndClose();
        EXPECT_TRUE(seen.Modal);
        EXPECT_EQ(seen.Scope, 0);
        EXPECT_TRUE(seen.Queried);
        EXPECT_EQ(seen.Windows, 1u);
        EXPECT_FALSE(game.Stats.StatsWindowOpen);
        EXPECT_EQ(find(), nullptr);
    }

    SetOption(game.Player(), Opt::LogAllHands, false);
    command();
    EXPECT_EQ(find(), nullptr);
    EXPECT_EQ(services.Messages.ShownBoxes().back().text, "Logging is disabled.");
}

TEST_F(StatsWindow, TheWindowKeepsRunningWhileTheLogIsRead) {
    HeldReader reader;
    reader.SetHold(true);
    auto w = Open({reader.Function(), {}, {}});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Reading());
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    // The timer can fire only while this thread's event loop is turning, which a read done on this
    // thread would prevent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ProgressShown(); }, 30000));
    test::SaveScreenshot(*w, QStringLiteral("stats/reading"));

    // A newer request cancels the held read and waits in its place.
    w->ClickTool("All Logs");
    w->ClickTool("Current Trip");
    // Three requests were made, by opening, All Logs and Current Trip, but only two reach the
    // reader, because All Logs is replaced while it still waits its turn. The first read leaves
    // the hold through its cancel flag; the second is held in turn, so the tables still show $0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.ReadCount() == 2; }, 30000));
    EXPECT_TRUE(w->Reading());
    EXPECT_EQ(w->Tables().GS.At(1, 1).Text, "$0");
    reader.SetHold(false);
    ASSERT_TRUE(Settled(*w));
    EXPECT_FALSE(w->ProgressShown());
    EXPECT_EQ(w->Tables().GS.At(1, 1).Text, "$1,000");
    EXPECT_EQ(reader.ReadCount(), 2);
}

TEST_F(StatsWindow, ClosingDuringAReadIsSafe) {
    HeldReader reader;
    reader.SetHold(true);
    auto w = Open({reader.Function(), {}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.ReadCount() == 1; }, 30000));
    // The hold is still on, so the cancel flag is the only way out of the reader's loop. The wait
    // above makes sure that the read has really begun.
    w->close();
    w.reset();
    EXPECT_FALSE(game.Stats.StatsWindowOpen);
    QTest::qWait(20);
}

TEST_F(StatsWindow, AnUnreadableLogShowsAMessageAndEmptyTables) {
    {
        std::ofstream junk(data.Path() / "junk.mdb", std::ios::binary);
        junk << "this is no data base at all, not even close";
    }
    frmstats::Options options;
    // Only the file name is exchanged. The real reader still runs, so its own failure is what
    // reaches the window.
    options.Read = [&](const StatsReadRequest& request, const std::atomic<bool>& cancelled) {
        StatsReadRequest junk = request;
        junk.LogFile = data.Path() / "junk.mdb";
        return ReadStatsLog(junk, cancelled);
    };
    auto w = Open(std::move(options));
    ASSERT_TRUE(Settled(*w));
    EXPECT_TRUE(w->ReadError().startsWith("The log ")) << w->ReadError().toStdString();
    EXPECT_EQ(w->Tables().G1.At(8, 12).Text, "$0");
}

TEST_F(StatsWindow, ATwoHumanTournamentShowsTheSeatFrame) {
    LogRow x = Row('X', 1000, 0, "", 2);
    ASSERT_TRUE(
        services.Database.AppendRows({Row('C', 1000, 0, "", 2), x, Row('N', 1010, 10, "T7v9", 2, 3),
                                      Row('N', 990, 10, "T7v9", 2, 4), Row('N', 1020, 10, "T7v9", 2, 3),
                                      Row('N', 980, 10, "T7v9", 2, 4), Row('N', 970, 10, "T7v9", 2, 4)}));
    // Makes the tournament the current session, which leaves the fixture's session 1 rows out of
    // the counts.
    game.Player().SessionCounter = 2;
    auto w = Open();
    ASSERT_TRUE(Settled(*w));
    w->ClickTool("Hand Counts");
    EXPECT_TRUE(w->SeatFrameShown());
    // The last argument of Row was 3 for two hands and 4 for three, so the counts 2 and 3 tell
    // which seat is on view.
    EXPECT_EQ(w->Tables().G1.At(8, 12).Text, "2");
    w->ChooseSeat(4);
    ASSERT_TRUE(Settled(*w));
    EXPECT_EQ(w->Tables().G1.At(8, 12).Text, "3");
    test::SaveScreenshot(*w, QStringLiteral("stats/seats"));
}

TEST_F(StatsWindow, PicturesOfEveryView) {
    // A wider log for the pictures: a few hundred hands of every kind.
    std::vector<LogRow> rows;
    int bankroll = 1000;
    const char* hands[] = {"T7v9", "A7v6", "88v5", "96vT", "ATv4", "TTvA", "A9v2", "53v3", "22v7", "AAv9"};
    for (int i = 0; i < 300; ++i) {
        const int bet = 5 * (1 + i % 4);
        // 7919 is not a multiple of 5, so every fifth hand is a push; of the others, those with i
        // divisible by 3 lose. For i = 3 the bet is 5 * (1 + 3) = 20 and the bankroll drops by 20,
        // while i = 15 is a push although 3 divides it.
        const int result = (i * 7919) % 5 == 0 ? 0 : ((i * 31) % 3 == 0 ? -bet : bet);
        bankroll += result;
        LogRow r = Row(i % 23 == 0 ? '3' : 'N', bankroll, bet, hands[i % 10]);
        r.logcounttrue_before = static_cast<std::int16_t>(100 + (i % 11) - 5);
        r.logcountwhole = static_cast<std::int16_t>(100 + (i % 17) - 8);
        r.loghand = static_cast<std::int16_t>(1 + i % 9);
        r.logdepth = static_cast<std::int16_t>(5 * (1 + i % 9));
        if (i % 13 == 0) r.logdd = 'H';
        rows.push_back(r);
    }
    ASSERT_TRUE(services.Database.AppendRows(rows));
    auto w = Open();
    ASSERT_TRUE(Settled(*w));
    const std::pair<const char*, const char*> views[] = {
        {"Dollars Won", "dollars-won"},
        {"Hand Counts", "hand-counts"},
        {"Win % including Pushes", "win-incl-pushes"},
        {"Win % excluding Pushes", "win-excl-pushes"},
        {"Summary", "summary"},
        {"Streaks", "streaks"},
        {"True Count", "true-count"},
        {"Running Count", "running-count"},
        {"Deck Depth", "deck-depth"},
        {"Number Dealt", "ftc-number-dealt"},
        {"Dollars Won/Lost", "ftc-dollars-won-lost"},
        {"Advantage", "ftc-advantage"},
        {"Hands Won", "ftc-hands-won"},
    };
    for (const auto& [tool, file] : views) {
        w->ClickTool(tool);
        // Lets pending events run before the picture is taken.
        QTest::qWait(1);
        test::SaveScreenshot(*w, QStringLiteral("stats/%1").arg(file));
    }
}

}  // namespace
}  // namespace ovanta
