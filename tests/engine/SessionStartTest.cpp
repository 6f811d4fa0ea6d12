/*
 * Checks how opening a session resets the player's running figures and, when logging is on, writes
 * a checkpoint row to the log. Each test builds a player record with logging switched on, adjusts
 * it, passes it with a fixed timestamp to the code under test, and compares the results with
 * expected values. An in-memory store stands in for the database; it keeps both the rows and the
 * order of the calls, so tests can also prove that nothing was attempted. Its failure switches
 * must be set before the session is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/LogEncoding.h"
#include "engine/Options.h"
#include "engine/SessionStart.h"

namespace ovanta {
namespace {

// Keeps the rows in memory and can be told to fail.
class FakeLogStore final : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t loguser) override {
        // Recorded before the failure check, so a refused call still shows up in the list.
        calls.push_back("delete " + std::to_string(loguser));
        if (failDelete) return false;
        std::erase_if(rows, [&](const LogRow& r) { return r.loguser == loguser; });
        return true;
    }
    bool AppendRow(const LogRow& row, std::int64_t* idnl) override {
        calls.push_back("append " + std::to_string(row.loguser));
        if (failAppend) return false;
        rows.push_back(row);
        // The id is the row count after the append, so the first row in an empty store gets 1.
        rows.back().IDNL = static_cast<std::int64_t>(rows.size());
        if (idnl) *idnl = rows.back().IDNL;
        return true;
    }
    std::string LastError() const override { return "disk full"; }

    std::vector<LogRow> rows;
    std::vector<std::string> calls;
    bool failDelete = false;
    bool failAppend = false;
};

constexpr LogTimestamp kToday{2024, 5, 17, 14, 33, 2};

// Option 101 turns logging on. The starting money (1000) and the buy-in (600) differ, so a row
// shows which one it was built from, and the session figures are nonzero, so a missed reset is
// noticed.
PlayerRecord LoggingPlayer() {
    PlayerRecord record;
    SetOption(record, 101, true);
    record.StartingMoney = Money::FromWhole(1000);
    record.TournamentMode = 2;
    record.TournamentSettings.BuyIn = 600;
    record.CasinoNumber = 9999;
    record.SessionCounter = 7;
    record.TripNumber = 3;
    record.SessionExtremes.Rounds = 40;
    record.SessionExtremes.LowBet = Money::FromWhole(5);
    record.SessionExtremes.BankrollSum = Money::FromWhole(41000);
    return record;
}

void ExpectFiguresReset(const PlayerRecord& record) {
    const auto& f = record.SessionExtremes;
    EXPECT_EQ(f.Rounds, 0);
    EXPECT_EQ(f.BetSum, Money());
    EXPECT_EQ(f.TopBet, Money());
    // The lows restart high rather than at zero, because a running minimum that began at zero
    // would never give way to a positive amount.
    EXPECT_EQ(f.LowBet, Money::FromWhole(99999999));
    EXPECT_EQ(f.BankrollHigh, Money());
    EXPECT_EQ(f.BankrollLow, Money::FromWhole(99999999));
    EXPECT_EQ(f.BankrollSum, Money());
}

TEST(StartSessionLog, WritesTheCheckpointRowAndCountsTheSession) {
    PlayerRecord record = LoggingPlayer();
    FakeLogStore log;
    const SessionStartResult result = StartSessionLog(record, 4, kToday, log);
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.CheckpointWritten);
    EXPECT_EQ(record.SessionCounter, 8);
    ExpectFiguresReset(record);

    LogRow expected;
    expected.IDNL = 1;
    // The row counts money in halves: 1000 is stored as 2000.
    expected.currentmoney = 2000;
    expected.logsidebet = expected.logdd = expected.logsplit = expected.logins = 'N';
    expected.logbj = 'C';
    expected.logcasnam = 9999;
    expected.loguser = 4;
    // The row carries the counter after its increase from 7, matching the record.
    expected.logsession = 8;
    expected.LogDate = LogTimestamp{2024, 5, 17, 0, 0, 0};  // the date alone
    expected.trip = 3;
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0], expected);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"append 4"}));
}

// Fields not set here must keep the defaults of LogRow, the money included. The session stays 7,
// as building this row does not advance the counter.
TEST(StartupCheckpointRow, CarriesTheDateAndTimeAndLeavesTheRestToTheTable) {
    LogRow expected;
    expected.logbj = 'C';
    expected.logcasnam = 9999;
    expected.loguser = 4;
    expected.logsession = 7;
    expected.trip = 3;
    expected.LogDate = kToday;  // to the second
    EXPECT_EQ(StartupCheckpointRow(LoggingPlayer(), 4, kToday), expected);
}

TEST(StartSessionLog, StartingBankrollOfTheRow) {
    struct Case {
        std::int16_t tournamentMode;
        Money startingMoney;
        std::int64_t currentmoney;
    };
    // Mode 2 takes the starting money, while modes 0 and 1 take the buy-in, 600 * 2 = 1200. The
    // last case shows that a half survives: 2500.50 * 2 = 5001.
    for (const Case c : {Case{2, Money::FromWhole(1000), 2000}, Case{0, Money::FromWhole(1000), 1200},
                         Case{1, Money::FromWhole(1000), 1200}, Case{2, Money::FromCents(250050), 5001}}) {
        PlayerRecord record = LoggingPlayer();
        record.TournamentMode = c.tournamentMode;
        record.StartingMoney = c.startingMoney;
        FakeLogStore log;
        ASSERT_TRUE(StartSessionLog(record, 2, kToday, log).Ok);
        ASSERT_EQ(log.rows.size(), 1u);
        EXPECT_EQ(log.rows[0].currentmoney, c.currentmoney) << c.tournamentMode;
    }
}

// A kept bankroll opens an ordinary session with the table's money; a tournament with its buy-in.
TEST(StartSessionLog, TheTablesMoneyOpensAnOrdinarySession) {
    // In mode 2 the 975 passed in replaces the starting money, giving 1950; in mode 1 it is
    // ignored and the buy-in still gives 1200.
    for (const auto& [mode, currentmoney] : {std::pair{2, 1950}, std::pair{1, 1200}}) {
        PlayerRecord record = LoggingPlayer();
        record.TournamentMode = static_cast<std::int16_t>(mode);
        FakeLogStore log;
        ASSERT_TRUE(StartSessionLog(record, 2, kToday, log, Money::FromWhole(975)).Ok);
        ASSERT_EQ(log.rows.size(), 1u);
        EXPECT_EQ(log.rows[0].currentmoney, currentmoney) << mode;
    }
}

TEST(StartSessionLog, WithLoggingOffWritesNothingButStillResetsTheFigures) {
    PlayerRecord record = LoggingPlayer();
    SetOption(record, 101, false);
    // Auto-delete is on to show that it does nothing by itself while logging is off.
    SetOption(record, 115, true);
    FakeLogStore log;
    const SessionStartResult result = StartSessionLog(record, 2, kToday, log);
    EXPECT_TRUE(result.Ok);
    EXPECT_FALSE(result.CheckpointWritten);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(record.SessionCounter, 7);
    ExpectFiguresReset(record);
}

TEST(StartSessionLog, AutoDeleteRemovesOnlyThePlayersRowsBeforeTheNewRow) {
    PlayerRecord record = LoggingPlayer();
    SetOption(record, 115, true);
    FakeLogStore log;
    LogRow mine;
    mine.loguser = 2;
    LogRow theirs;
    theirs.loguser = 3;
    log.rows = {mine, theirs, mine};
    ASSERT_TRUE(StartSessionLog(record, 2, kToday, log).Ok);
    // The order matters: the new row also belongs to player 2, so deleting after the append would
    // remove it too.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"delete 2", "append 2"}));
    ASSERT_EQ(log.rows.size(), 2u);
    EXPECT_EQ(log.rows[0].loguser, 3);
    EXPECT_EQ(log.rows[1].logbj, 'C');
}

TEST(StartSessionLog, DataBaseErrorIsReportedAndLeavesTheRecordAlone) {
    for (const bool failDelete : {true, false}) {
        PlayerRecord record = LoggingPlayer();
        SetOption(record, 115, true);
        // Copied after the options are set, so the final comparison covers the counter and the
        // session figures alike.
        const PlayerRecord before = record;
        FakeLogStore log;
        log.failDelete = failDelete;
        // In the second pass the delete succeeds and the append fails, so the record must stay
        // unchanged even at the later step.
        log.failAppend = !failDelete;
        const SessionStartResult result = StartSessionLog(record, 2, kToday, log);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.CheckpointWritten);
        EXPECT_EQ(result.Message, "disk full");
        EXPECT_EQ(record, before);
    }
}

TEST(StartSessionLog, RefusesAPlayerNumberTheLogCannotHoldAndAFullCounter) {
    PlayerRecord record = LoggingPlayer();
    FakeLogStore log;
    // The log keeps the player number in 16 signed bits, so 40000 exceeds its limit of 32767.
    EXPECT_FALSE(StartSessionLog(record, 40000, kToday, log).Ok);
    EXPECT_FALSE(StartSessionLog(record, -1, kToday, log).Ok);
    // One more session would overflow the counter. The empty call list below shows that all three
    // refusals come before the store is touched.
    record.SessionCounter = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(StartSessionLog(record, 2, kToday, log).Ok);
    EXPECT_EQ(record.SessionCounter, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
}  // namespace ovanta
