/*
 * Drives the log maintenance window, frmlogs, against a real log data base and player file in a
 * temporary folder. The tests select nodes of the tree, queue the answer to the next message box
 * and press a button. The effect is then read back from the data base, the player record, the
 * recorded message boxes and the folder. A deletion marks the log for compaction in the shared
 * StatsToolState, and closing the window does the compaction. Deleting the current session also
 * moves the player on to a new one, provided logging is on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "stats/StatsTools.h"
#include "stats/frmlogs.h"
#include "stats/frmstats.h"
#include "support/ReadOnlyPath.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using Answer = MessageBox::Answer;

constexpr int kAnn = 2;
constexpr int kBob = 3;

// Money is in half dollars: a bet of 10 is stored as 20, and currentmoney 2000 is $1,000. A bj of
// 'C' makes a checkpoint row, which does not count as a hand; 'N' makes a row that does.
LogRow Row(int user, int trip, int session, char bj, int bet, int minute = 0) {
    LogRow r;
    r.loguser = static_cast<std::int16_t>(user);
    r.trip = trip;
    r.logsession = session;
    r.logbj = bj;
    r.logbet = 2 * bet;
    r.currentmoney = 2000;
    r.LogDate = LogTimestamp{2026, 3, 14, 20, minute, 0};
    r.Hands = "T7v9";
    return r;
}

// Binary mode keeps each byte as it is, so two results can be compared to tell whether the file
// changed.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Ann (player 2) with trip 1 of sessions 1 and 2 (the current one), Bob (player 3) with trip 2
// of a checkpoint-only session 1 and a session 2, and a row of a player past names.dat.
class LogMaintenance : public ::testing::Test {
  protected:
    // services is built from data.Path() and game, so both must be declared before it. Destruction
    // runs in reverse, which ends services before the game and the folder.
    LogMaintenance() : services(game, test::TestServiceChoices(data.Path())) {
        test::OpenPlayersAndLog(services, data.Path());
        game.Start.PlayerNumber = kAnn;
        PlayerRecord& p = game.Player();
        p.PlayerName.Assign("Ann");
        p.TripNumber = 1;
        // Together with TripNumber this makes session 2 of trip 1 Ann's current session, the one
        // whose deletion starts a new session.
        p.SessionCounter = 2;
        SetOption(p, Opt::LogAllHands, true);
        EXPECT_TRUE(services.Players.WritePlayer(kAnn, p).Ok);
        PlayerRecord bob;
        bob.PlayerName.Assign("Bob");
        EXPECT_TRUE(services.Players.WritePlayer(kBob, bob).Ok);
        // The trips get the numbers 1 and 2 in this order, and the rows below refer to them by
        // number. Trip 7 of player 9 is not added, so the tree has to fall back to its number.
        std::int32_t trip = 0;
        EXPECT_TRUE(services.Database.AddTrip(trip, "Trip1"));
        EXPECT_TRUE(services.Database.AddTrip(trip, "Vegas"));
        // Five of these eight rows are hands: three of Ann's, one of Bob's and one of player 9.
        // The hand counts in the tests start from this five.
        EXPECT_TRUE(services.Database.AppendRows({Row(kAnn, 1, 1, 'C', 0), Row(kAnn, 1, 1, 'N', 10, 1),
                                                  Row(kAnn, 1, 1, 'N', 10, 2), Row(kAnn, 1, 2, 'C', 0),
                                                  Row(kAnn, 1, 2, 'N', 10, 3), Row(kBob, 2, 1, 'C', 0),
                                                  Row(kBob, 2, 2, 'N', 5, 4), Row(9, 7, 1, 'N', 5, 5)}));
    }

    std::int64_t Hands() {
        std::vector<LogDatabase::SessionGroup> groups;
        EXPECT_TRUE(services.Database.ReadSessionGroups(groups));
        std::int64_t rows = 0;
        for (const auto& g : groups)
            rows += g.Hands;
        return rows;
    }
    // Returns the session number of the user's last checkpoint row, not a count of rows; 0 when
    // the user has none left.
    std::size_t CheckpointsOf(int user) {
        std::optional<LogRow> last;
        EXPECT_TRUE(services.Database.LastRowOfUser(static_cast<std::int16_t>(user),
                                                    LogStore::RowKind::CheckpointOrTournament, last));
        return last ? static_cast<std::size_t>(last->logsession) : 0;
    }
    QString LastBoxText() const {
        const auto& shown = services.Messages.ShownBoxes();
        return shown.empty() ? QString() : shown.back().text;
    }

    testing::TempFolder data;
    Game game;
    Services services;
    StatsToolState state;
};

TEST_F(LogMaintenance, ShowsUsersTripsAndPlayedSessions) {
    frmlogs w(game, services, state, nullptr);
    std::vector<std::string> texts;  // the sessions without their dates
    // A session's text begins with its date; cutting at "Session " keeps the comparison free of
    // the date format.
    for (const LogTreeNode& n : w.Tree().Nodes)
        texts.push_back(n.Key.Which == LogTreeKey::Level::Session ? n.Text.substr(n.Text.find("Session "))
                                                                  : n.Text);
    // Ann's name keeps its trailing blanks; Bob's checkpoint-only session has no node.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Logs", "Ann" + std::string(27, ' '), "Trip1", "Session 1, Hands=2",
                                        "Session 2, Hands=1", "Bob" + std::string(27, ' '), "Vegas",
                                        "Session 2, Hands=1", "Player 9", "Trip 7", "Session 1, Hands=1"}));
    ASSERT_GE(w.Tree().Current, 0);
    EXPECT_EQ(w.Tree().Nodes[static_cast<std::size_t>(w.Tree().Current)].Key,
              LogTreeKey::ForSession(kAnn, 1, 2));
    EXPECT_FALSE(w.WarningShown());
    // Closed only; without the customize hint a window manager adds minimise and maximise.
    EXPECT_TRUE(w.windowFlags().testFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    w.show();
    w.Select({LogTreeKey::ForSession(kBob, 2, 2)});
    test::SaveScreenshot(w, "stats/frmlogs");
}

TEST_F(LogMaintenance, DeleteOneNodeAsksAndHonoursTheAnswer) {
    // No comes first because both passes work on the same log: it must leave all five hands for
    // the Yes pass to reduce to four.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        frmlogs w(game, services, state, nullptr);
        w.Select({LogTreeKey::ForTrip(kBob, 2)});
        services.Messages.SetNextAnswer(answer);
        w.Delete();
        EXPECT_EQ(LastBoxText(), QStringLiteral("Are you sure you want to delete Vegas"));
        EXPECT_EQ(services.Messages.ShownBoxes().back().title, QStringLiteral("Delete Confirm"));
        EXPECT_EQ(Hands(), answer == Answer::Yes ? 4 : 5);
        EXPECT_EQ(state.CompactPending, answer == Answer::Yes);
        EXPECT_FALSE(w.LogsDeleted());
    }
    EXPECT_EQ(CheckpointsOf(kBob), 0u);  // Bob's rows all went, his checkpoint too
    EXPECT_EQ(CheckpointsOf(kAnn), 2u);
}

TEST_F(LogMaintenance, DeleteSeveralNodesInOneGo) {
    frmlogs w(game, services, state, nullptr);
    // The session lies inside the selected user: taken once.
    w.Select(
        {LogTreeKey::ForSession(kAnn, 1, 1), LogTreeKey::ForUser(9), LogTreeKey::ForSession(kBob, 2, 2)});
    services.Messages.SetNextAnswer(Answer::Yes);
    w.Delete();
    EXPECT_EQ(LastBoxText(), QStringLiteral("Are you sure you want to delete multiple sessions?"));
    EXPECT_EQ(Hands(), 1);
    EXPECT_FALSE(w.LogsDeleted());
    // The sixth node is the root. Bob and Vegas stay because his checkpoint row of session 1 was
    // not selected, though that session has no node of its own.
    EXPECT_EQ(w.Tree().Nodes.size(), 6u);  // Ann, Trip1, session 2; Bob, Vegas; no Player 9
}

TEST_F(LogMaintenance, DeletingTheCurrentSessionStartsANewOne) {
    frmlogs w(game, services, state, nullptr);
    w.Select({LogTreeKey::ForSession(kAnn, 1, 2)});
    services.Messages.SetNextAnswer(Answer::Yes);
    w.Delete();
    EXPECT_TRUE(w.LogsDeleted());
    // The new session number has to reach three places: the record in memory, a checkpoint row in
    // the log and the player file. Otherwise they would disagree when the player is next loaded.
    EXPECT_EQ(game.Player().SessionCounter, 3);
    EXPECT_EQ(CheckpointsOf(kAnn), 3u);  // the new session's checkpoint row
    PlayerRecord stored;
    ASSERT_TRUE(services.Players.ReadPlayer(kAnn, stored).Ok);
    EXPECT_EQ(stored.SessionCounter, 3);
}

TEST_F(LogMaintenance, WithLoggingOffTheWarningShowsAndNoRowIsWritten) {
    SetOption(game.Player(), Opt::LogAllHands, false);
    frmlogs w(game, services, state, nullptr);
    w.show();
    EXPECT_TRUE(w.WarningShown());
    test::SaveScreenshot(w, "stats/frmlogs-logging-off");
    w.Select({LogTreeKey::ForSession(kAnn, 1, 2)});
    services.Messages.SetNextAnswer(Answer::Yes);
    w.Delete();
    EXPECT_TRUE(w.LogsDeleted());
    // Without logging no new session starts: the counter stays, and the last checkpoint left is
    // that of session 1, since session 2 lost its own with the deletion.
    EXPECT_EQ(game.Player().SessionCounter, 2);
    EXPECT_EQ(CheckpointsOf(kAnn), 1u);
}

TEST_F(LogMaintenance, DeleteAllAsksWithNoPreselected) {
    frmlogs w(game, services, state, nullptr);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        services.Messages.SetNextAnswer(answer);
        w.DeleteAll();
        const auto& box = services.Messages.ShownBoxes().back();
        // The title is not the "Delete Confirm" that deleting a single trip shows, so it tells
        // which of the two questions was asked.
        EXPECT_EQ(box.title, QStringLiteral("Confirm Delete"));
        EXPECT_EQ(box.preselected, Answer::No);
    }
    EXPECT_TRUE(w.LogsDeleted());
    EXPECT_EQ(Hands(), 0);
    EXPECT_EQ(CheckpointsOf(kAnn), 3u);  // the new session's row is the only one
    // The root, Ann and her trip: the new session has only its checkpoint row and so gets no node.
    EXPECT_EQ(w.Tree().Nodes.size(), 3u);

    // The root alone under Delete asks the same question.
    w.Select({LogTreeKey::Root()});
    w.Delete();
    EXPECT_EQ(services.Messages.ShownBoxes().back().title, QStringLiteral("Confirm Delete"));
}

TEST_F(LogMaintenance, NothingSelectedGivesTheMessageAndChangesNothing) {
    // The window opens with a current node but nothing selected, and a current node alone is not
    // enough for the buttons.
    frmlogs w(game, services, state, nullptr);
    // The message names the button pressed.
    const std::pair<void (frmlogs::*)(), const char*> presses[] = {{&frmlogs::Delete, "DELETE"},
                                                                   {&frmlogs::Statistics, "STATISTICS"},
                                                                   {&frmlogs::Spreadsheet, "SPREADSHEET"}};
    for (const auto& [press, button] : presses) {
        (w.*press)();
        EXPECT_EQ(LastBoxText(),
                  QStringLiteral("Select one or more sessions, trips or users in the list using the "
                                 "mouse before pressing the %1 button.")
                      .arg(QLatin1String(button)));
    }
    EXPECT_EQ(Hands(), 5);
    EXPECT_FALSE(state.CompactPending);
}

TEST_F(LogMaintenance, StatisticsOpensModallyOnTheSelectionAndRestoresTheScope) {
    game.Player().CurrentLogScope = 1;
    frmlogs w(game, services, state, nullptr);
    w.show();
    w.Select({LogTreeKey::ForSession(kAnn, 1, 1), LogTreeKey::ForSession(kBob, 2, 2)});
    QString caption;
    bool modal = false;
    std::int16_t scopeInside = -1;
    // Statistics() blocks in the modal window's own event loop, so the checks are queued
    // beforehand and run from inside that loop. They also have to close the window, or
    // Statistics() would not return.
    QTimer::singleShot(0, [&] {
        auto* stats = qobject_cast<frmstats*>(QApplication::activeModalWidget());
        if (stats == nullptr) return;
        modal = stats->isModal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stats->Reading(); }, 30000));
        caption = stats->ScopeCaption();
        scopeInside = game.Player().CurrentLogScope;
        stats->close();
    });
    w.Statistics();
    EXPECT_TRUE(modal);
    // 100 is the scope of a custom selection and holds while the window is open; afterwards the
    // player's own scope 1 is back.
    EXPECT_EQ(scopeInside, 100);
    EXPECT_EQ(caption, QStringLiteral("Selected: Custom"));
    EXPECT_EQ(game.Player().CurrentLogScope, 1);

    std::vector<LogNodeKey> nodes;
    frmlogs::Options options;
    options.ShowStatistics = [&](QWidget*, const std::vector<LogNodeKey>& n) {
        nodes = n;
        scopeInside = game.Player().CurrentLogScope;
    };
    frmlogs hooked(game, services, state, nullptr, options);
    hooked.Select({LogTreeKey::Root()});
    hooked.Statistics();
    // The root stands for the whole log: scope 4 and no node conditions, since a condition would
    // narrow the reading.
    EXPECT_EQ(scopeInside, 4);
    EXPECT_TRUE(nodes.empty());
}

TEST_F(LogMaintenance, GraphsHandTheSelectedNodesToTheCharts) {
    std::vector<ChartsRequest> requests;
    services.Charts = [&](QWidget*, const ChartsRequest& r) { requests.push_back(r); };
    frmlogs w(game, services, state, nullptr);
    w.Select({LogTreeKey::ForTrip(kBob, 2)});
    w.Graphs();
    w.Select({LogTreeKey::Root()});
    w.Graphs();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].From, ChartsRequest::Origin::LogWindow);
    ASSERT_EQ(requests[0].SelectedNodes.size(), 1u);
    EXPECT_EQ(requests[0].SelectedNodes[0], (LogRowCondition{LogRowCondition::Kind::UserTrip, kBob, 2, 0}));
    EXPECT_FALSE(requests[0].RootSelected);
    EXPECT_TRUE(requests[1].SelectedNodes.empty());
    // The list is empty for the root, so this flag is what says that the whole log was chosen.
    EXPECT_TRUE(requests[1].RootSelected);
}

TEST_F(LogMaintenance, ClosingWithoutADeletionLeavesTheFileAlone) {
    // Closing moves pending rows from the write-ahead log into the file. Without this they could
    // be written later and change the bytes with no help from the window.
    services.Database.Close();
    const fs::path file = data.Path() / "logo.mdb";
    ASSERT_TRUE(services.Database.Open(file));
    const std::string before = Bytes(file);
    const auto time = fs::last_write_time(file);
    {
        frmlogs w(game, services, state, nullptr);
        w.show();
        w.close();
    }
    EXPECT_EQ(Bytes(file), before);
    // The time catches a rewrite with the same content, which the comparison of bytes would miss.
    EXPECT_EQ(fs::last_write_time(file), time);
    EXPECT_FALSE(fs::exists(data.Path() / "logo.bak2"));
}

TEST_F(LogMaintenance, ClosingAfterADeletionCompactsAndTheLogStaysUsable) {
    std::vector<LogRow> bulk(3000, Row(kBob, 2, 3, 'N', 5));
    ASSERT_TRUE(services.Database.AppendRows(bulk));
    services.Database.Close();  // the rows move from the write-ahead log into the file
    const fs::path file = data.Path() / "logo.mdb";
    ASSERT_TRUE(services.Database.Open(file));
    // Taken before the deletion but after the bulk rows reached the file; measured earlier, the
    // size could lack them and the comparison below would prove nothing.
    const auto before = fs::file_size(file);
    {
        frmlogs w(game, services, state, nullptr);
        w.show();
        w.Select({LogTreeKey::ForSession(kBob, 2, 3)});
        services.Messages.SetNextAnswer(Answer::Yes);
        w.Delete();
        w.close();
    }
    EXPECT_TRUE(services.Database.IsOpen());
    EXPECT_TRUE(fs::exists(data.Path() / "logo.bak2"));
    EXPECT_LT(fs::file_size(file), before);
    EXPECT_FALSE(fs::exists(data.Path() / "logo.mdb.compact"));
    ASSERT_TRUE(services.Database.AppendRow(Row(kBob, 2, 4, 'N', 5)));
    // The five hands of the fixture and the new one: the 3000 are gone, and the compacted log
    // takes rows.
    EXPECT_EQ(Hands(), 6);
}

TEST_F(LogMaintenance, AFailedCompactionKeepsTheLogIntactAndOpen) {
    // A folder in the place of the compact copy: it can be neither removed nor written.
    fs::create_directories(data.Path() / "logo.bak2" / "held");
    frmlogs w(game, services, state, nullptr);
    w.show();
    w.Select({LogTreeKey::ForUser(9)});
    services.Messages.SetNextAnswer(Answer::Yes);
    w.Delete();
    w.close();
    EXPECT_TRUE(LastBoxText().startsWith(QStringLiteral("The log data base was not compacted")))
        << LastBoxText().toStdString();
    EXPECT_TRUE(services.Database.IsOpen());
    // The deletion itself holds, 5 - 1 = 4; it is the compaction that failed.
    EXPECT_EQ(Hands(), 4);
    ASSERT_TRUE(services.Database.AppendRow(Row(kAnn, 1, 2, 'N', 5)));
    EXPECT_EQ(Hands(), 5);
}

TEST_F(LogMaintenance, AReadOnlyDataFolderKeepsTheLogIntactAndOpen) {
    const fs::path file = data.Path() / "logo.mdb";
    frmlogs w(game, services, state, nullptr);
    w.show();
    w.Select({LogTreeKey::ForUser(9)});
    services.Messages.SetNextAnswer(Answer::Yes);
    w.Delete();
    {
        // Neither the compact copy nor the new file can be made in the folder.
        const test::ReadOnlyPath readOnly(data.Path());
        // The deletion ran before the folder became read-only, so it is the compaction on closing
        // that meets the restriction.
        w.close();
        EXPECT_TRUE(LastBoxText().startsWith(QStringLiteral("The log data base was not compacted")))
            << LastBoxText().toStdString();
        EXPECT_FALSE(fs::exists(data.Path() / "logo.bak2"));
        EXPECT_TRUE(services.Database.IsOpen());
        EXPECT_EQ(Hands(), 4);
    }
    ASSERT_TRUE(services.Database.AppendRow(Row(kAnn, 1, 2, 'N', 5)));
    EXPECT_EQ(Hands(), 5);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(LogMaintenance, TheTableToolStartsANewSessionAfterTheCurrentLogsWent) {
    TableTools tools;
    // The tool works on the state returned here and not on the fixture's, so NewLog2 is set and
    // CompactPending is read on this one.
    const auto shared = RegisterStatsTools(tools);
    int newSessions = 0;
    shared->NewLog2 = [&] { ++newSessions; };
    QWidget table;
    for (const bool current : {false, true}) {
        QTimer::singleShot(0, [&] {
            auto* logs = qobject_cast<frmlogs*>(QApplication::activeModalWidget());
            if (logs == nullptr) return;
            logs->Select({current ? LogTreeKey::ForUser(kAnn) : LogTreeKey::ForUser(kBob)});
            services.Messages.SetNextAnswer(Answer::Yes);
            logs->Delete();
            logs->close();
        });
        EXPECT_TRUE(tools.Open(QStringLiteral("maintain logs"), {table, game, services}));
        // The count runs over both passes: deleting Bob leaves it at 0, and deleting Ann with her
        // current session makes it 1.
        EXPECT_EQ(newSessions, current ? 1 : 0);
    }
    EXPECT_TRUE(shared->CompactPending);
}

}  // namespace
}  // namespace ovanta
