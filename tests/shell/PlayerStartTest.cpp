/*
 * Exercises starting a player: creating one in an empty folder, checking a typed name, then
 * starting in play, after-casino or reset mode and looking at the outcome, the run state and the
 * files left behind. Most cases go through the fixture: NewPlayer makes a player whose set-up
 * pages are pending, FinishSetup clears them, EditPlayer changes the stored record and Start runs
 * the code under test. That order matters, because a play start with a pending page reports that
 * page instead of Ready. Log rows a case prepares have to be appended before Start, which resumes
 * from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/LogEncoding.h"
#include "engine/PlayerCompanionFiles.h"
#include "layout/LayoutScale.h"
#include "shell/ShellTestFixture.h"

namespace ovanta::testing {
namespace {

using Outcome = PlayerStartOutcome;

class PlayerStartTest : public PlayerFolderTest {};

TEST_F(PlayerStartTest, NewUserOnAnEmptyFolderWritesTheRecordAndItsCompanions) {
    BonusRecord defaults;
    // Two marks far apart in the bytes, so a copy that is cut short or shifted does not compare
    // equal.
    defaults.Bytes.bytes[0] = 7;
    defaults.Bytes.bytes[7303] = 9;
    ASSERT_TRUE(CompanionFiles::WriteBonuses(m_folder.Path(), 1, defaults).Ok);
    // The rename turns the file just written into bon.dat and leaves no bonuses.dat. Record 2 read
    // further down can therefore hold these bytes only if creating the player put them there.
    std::filesystem::rename(m_folder / "bonuses.dat", m_folder / "bon.dat");

    EXPECT_EQ(NewPlayer("Alice"), 2);

    PlayerRecord stored;
    ASSERT_TRUE(m_players.ReadPlayer(2, stored).Ok);
    EXPECT_EQ(stored.PlayerName.Trimmed(), "Alice");
    EXPECT_EQ(stored.NewPlayerFlags.Raw(), "YYYY");
    EXPECT_EQ(stored.CasinoNumber, 9999);
    EXPECT_EQ(stored.SizeClass, 3);
    NamesHeaderRecord header;
    ASSERT_TRUE(m_players.ReadHeader(header).Ok);
    EXPECT_EQ(header.LastPlayerName.Trimmed(), "Alice");

    BonusRecord copied;
    ASSERT_TRUE(CompanionFiles::ReadBonuses(m_folder.Path(), 2, copied).Ok);
    EXPECT_EQ(copied, defaults);
    // Sizes are compared as whole records, seven of drill statistics and two of error tables, so a
    // short last record fails here too.
    EXPECT_EQ(std::filesystem::file_size(m_folder / "stata.102"), 7U * CompanionFiles::kDrillStatsLength);
    EXPECT_EQ(std::filesystem::file_size(m_folder / "errs.dat"), 2U * ErrorTablesRecord::kSize);
    // Seats 2 to 6 play, the user is seat 4.
    EXPECT_EQ(stored.SeatPlayers.Who[3], 2);
    // Seats count from 1 and the arrays from 0: index 0 is seat 1, the one left out, and index 5
    // is seat 6.
    EXPECT_EQ(stored.SeatEnabled[0], 0);
    EXPECT_EQ(stored.SeatPlayers.Name[5].Trimmed(), "Player 6");
}

// A name is compared in the form the record holds it, trimmed and cut to the field. "  Alice "
// meets the stored Alice, and thirty b's plus "extra" meet the stored b's because the tail does
// not fit. Letter case counts, so "alice" is still free. An empty message means the name can be
// used, and the prompt text "Type Name Here" is refused as if nothing had been typed.
TEST_F(PlayerStartTest, NewNamesAreCheckedAsStored) {
    NewPlayer("Alice");
    NewPlayer(std::string(30, 'b'));
    const struct {
        std::string typed;
        std::string message;
    } cases[] = {
        {"", "Please enter a name"},
        {"    ", "Please enter a name"},
        {"Type Name Here", "Please enter a name"},
        {"  Alice ", "Please enter a new name"},
        {std::string(30, 'b') + "extra", "Please enter a new name"},
        {"alice", ""},
        {"Bob", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNewPlayerName(m_players, c.typed), c.message) << "'" << c.typed << "'";
}

// A, B and C become 2, 3 and 4; with 4 removed, D gets 5 and not the freed number. Log rows are
// tied to a player by number, so a reused 4 would inherit C's rows.
TEST_F(PlayerStartTest, RemovedNumbersAreNeverGivenAgain) {
    NewPlayer("A");
    NewPlayer("B");
    NewPlayer("C");
    ASSERT_TRUE(m_players.RemovePlayer(4).Ok);
    EXPECT_EQ(NewPlayer("D"), 5);
    EXPECT_EQ(Start(PlayerStartMode::Play, "C").Outcome, Outcome::NoPlayer);
    // The state still held 5 from creating D, so the failed start has to overwrite it with -1.
    EXPECT_EQ(m_state.PlayerNumber, -1);
}

// The number in the log's file name is matched with the stored session counter: with 4 in the
// record l4.102 goes, while L3.102 stays.
TEST_F(PlayerStartTest, AutoDeleteRemovesTheOldSessionLogInAnyLetterCase) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    EditPlayer(alice, [](PlayerRecord& record) {
        record.SessionCounter = 4;
        SetOption(record, 115, true);
    });
    // Spelled with a small l, unlike the other log, so on a file system that tells case apart an
    // exact match on "L4.102" would miss it. The stream below is a temporary that closes at the
    // end of its statement, so the file is complete before the start looks for it.
    const std::filesystem::path oldLog = m_folder / "l4.102";
    { std::ofstream(oldLog) << "session"; }
    const std::filesystem::path otherLog = m_folder / "L3.102";
    { std::ofstream(otherLog) << "session"; }
    EXPECT_EQ(Start(PlayerStartMode::AfterCasino, "Alice").Outcome, Outcome::Ready);
    EXPECT_FALSE(std::filesystem::exists(oldLog));
    EXPECT_TRUE(std::filesystem::exists(otherLog));
}

// Flag 1 stands for the table format page and is looked at first, flag 0 for the casino page. With
// both at 'Y' the format page comes up, with only flag 1 cleared the casino page, and with both
// cleared the start is Ready. Flags 2 and 3 are still 'Y' then and do not hold it up.
TEST_F(PlayerStartTest, PendingPagesComeBeforeTheTable) {
    const int alice = NewPlayer("Alice");
    EXPECT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::TableFormatPage);
    EditPlayer(alice, [](PlayerRecord& record) { record.NewPlayerFlags.Set(1, 'N'); });
    EXPECT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::CasinoPage);
    FinishSetup(alice);
    EXPECT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(m_state.PlayerNumber, alice);
}

TEST_F(PlayerStartTest, AStartAfterTheCasinoWritesTheOpeningRowOfANewSession) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    // Trips 1 and 2 belong to others.
    std::int32_t other = 0;
    ASSERT_TRUE(m_log.Open(m_folder.Path()));
    // The same name twice still makes two trips, which is why the start below gets number 3.
    ASSERT_TRUE(m_log.AddTrip(other, "Trip1"));
    ASSERT_TRUE(m_log.AddTrip(other, "Trip1"));

    EXPECT_EQ(Start(PlayerStartMode::AfterCasino, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(m_state.Player.TripNumber, 3);
    EXPECT_EQ(m_state.Player.SessionCounter, 1);
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(1000));
    EXPECT_EQ(LogCount(), 1);
    // The columns are glued into one text so that a single query checks the whole row. The Log
    // keeps money doubled, so the bankroll of 1000 reads 2000, followed by trip 3, session 1 and
    // user 2.
    EXPECT_EQ(
        Scalar("SELECT logbj || currentmoney || '/' || trip || '/' || logsession || '/' || loguser FROM Log")
            .toString()
            .toStdString(),
        "N2000/3/1/2");
    // Read back from the file, because the trip number has to be saved and not just set in the run
    // state.
    PlayerRecord stored;
    ASSERT_TRUE(m_players.ReadPlayer(alice, stored).Ok);
    EXPECT_EQ(stored.TripNumber, 3);
    EXPECT_EQ(stored.TournamentMode, 2);
}

// Money and session number follow different rows. Bankroll and markers are those of Alice's last
// 'N' row, 1250 and 100, while session 5 matches her later 'C' row, whose 1000 is not taken as
// money. Bob's row is the last in the Log and changes nothing for her. Resuming appends no row, so
// the count stays 4.
TEST_F(PlayerStartTest, PlayResumesFromThePlayersOwnLastRows) {
    const int alice = NewPlayer("Alice");
    const int bob = NewPlayer("Bob");
    FinishSetup(alice);
    FinishSetup(bob);
    ASSERT_TRUE(m_log.Open(m_folder.Path()));
    const auto row = [&](int user, char bj, int money, int session, int markers) {
        LogRow r;
        r.loguser = static_cast<std::int16_t>(user);
        r.logbj = bj;
        // Doubling lets the Log keep half dollars as whole numbers: 1250 is written as 2500.
        r.currentmoney = DoubledMoney(Money::FromWhole(money));
        r.logmarkers = DoubledMoney(Money::FromWhole(markers));
        r.logsession = session;
        ASSERT_TRUE(m_log.AppendRow(r));
    };
    row(alice, 'N', 1000, 4, 0);
    row(alice, 'N', 1250, 4, 100);
    row(alice, 'C', 1000, 5, 0);
    row(bob, 'N', 300, 9, 50);

    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(1250));
    EXPECT_EQ(m_state.MarkersOutstanding, Money::FromWhole(100));
    EXPECT_EQ(m_state.Player.SessionCounter, 5);
    EXPECT_EQ(LogCount(), 4);
}

// The own money kept exactly as a tournament takes the table (the Log keeps half dollars) is the
// money a leave comes back to while the row it was kept beside is the player's last own row: a
// start in the tournament and the tournament's own rows leave it so, a later own hand does not.
TEST_F(PlayerStartTest, TheOwnMoneyKeptForATournamentHoldsWhileItsRowIsTheLast) {
    const int alice = NewPlayer("Alice");
    const auto user = static_cast<std::int16_t>(alice);
    ASSERT_TRUE(m_log.Open(m_folder.Path()));
    // 996.75 lies between two half dollars: doubled it is 1993.5, which the Log rounds to 1994, or
    // 997. The kept amount and the Log's amount therefore differ, and each check below shows which
    // of them was used.
    const Money own = Money::FromCents(99675);
    const auto row = [&](char bj, Money money, int session) {
        LogRow r;
        r.loguser = user;
        r.logbj = bj;
        r.currentmoney = DoubledMoney(money);
        r.logsession = session;
        ASSERT_TRUE(m_log.AppendRow(r));
    };
    PlayerRecord p;
    // Without an own row the answer is an empty optional, which a caller can tell from a bankroll
    // of zero.
    EXPECT_EQ(OwnBankrollFromLog(p, m_log, user), std::nullopt) << "no own row";
    row('N', own, 4);
    KeepOwnBankroll(p, own, m_log, user);
    EXPECT_EQ(OwnBankrollFromLog(p, m_log, user), own);
    p.SettledBankrollKept = 1;  // taken by a start inside the tournament
    row('C', Money::FromWhole(600), 5);
    row('X', Money::FromWhole(600), 5);
    // Also an 'N' row, but in session 5 beside the 'C' and 'X' rows, so it does not count as an
    // own hand.
    row('N', Money::FromWhole(650), 5);
    EXPECT_EQ(OwnBankrollFromLog(p, m_log, user), own);
    // With the mark off the kept 996.75 is passed over, and the last own row, the one of session
    // 4, answers with its rounded 997.
    p.SettledBankrollKept = 0;
    EXPECT_EQ(OwnBankrollFromLog(p, m_log, user), Money::FromWhole(997)) << "nothing kept: the Log's";
    p.SettledBankrollKept = 1;
    // An own hand in a new session outdates the kept amount even though the mark is on again.
    // 1010.25 doubled is 2020.5, which goes to the even 2020 and comes back as 1010.
    row('N', Money::FromCents(101025), 6);
    EXPECT_EQ(OwnBankrollFromLog(p, m_log, user), Money::FromWhole(1010)) << "the Log moved on";
}

// Another user's row does not make the start a resume. It opens a session instead, with one 'N'
// row for number 2, which is the number Alice got as the first player.
TEST_F(PlayerStartTest, PlayWithoutOwnHandRowsOpensTheSession) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    ASSERT_TRUE(m_log.Open(m_folder.Path()));
    LogRow other;
    other.loguser = 77;
    other.logbj = 'N';
    // Doubled units, so 5 dollars; taking over this row by mistake would show in the bankroll.
    other.currentmoney = 10;
    ASSERT_TRUE(m_log.AppendRow(other));

    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(LogCount("loguser = 2 AND logbj = 'N'"), 1);
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(1000));
}

// With option 101 off there is no row to resume from, so the bankroll comes from the record's
// StartingMoney. It is set to 500 because a new player's 1000 could not show where the amount came
// from.
TEST_F(PlayerStartTest, PlayWithLoggingOffWritesNoRow) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    EditPlayer(alice, [](PlayerRecord& record) {
        SetOption(record, 101, false);
        record.StartingMoney = Money::FromWhole(500);
    });

    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    // The count is also 0 when there is no Log table to query, so this holds whether or not the
    // start made one.
    EXPECT_EQ(LogCount(), 0);
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(500));
    EXPECT_EQ(m_state.SessionStartMoney, 500);
}

// The seats come from the last 'X' row even though an 'N' row without seat money follows it;
// reading simply the last row would lose them. Seats 1 to 6 get 100 to 600, and the player's own
// bankroll is the 400 of seat 4.
TEST_F(PlayerStartTest, TournamentPlayResumesTheSeatsOfTheLastTournamentRow) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    EditPlayer(alice, [](PlayerRecord& record) { record.TournamentMode = 0; });
    ASSERT_TRUE(m_log.Open(m_folder.Path()));
    LogRow x;
    x.loguser = static_cast<std::int16_t>(alice);
    x.logbj = 'X';
    for (std::size_t s = 0; s < 6; ++s)
        x.logseatsmoney[s] = DoubledMoney(Money::FromWhole(100 * static_cast<int>(s + 1)));
    ASSERT_TRUE(m_log.AppendRow(x));
    LogRow hand;
    hand.loguser = static_cast<std::int16_t>(alice);
    hand.logbj = 'N';
    ASSERT_TRUE(m_log.AppendRow(hand));

    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(m_state.SeatBankrolls[0], Money::FromWhole(100));
    EXPECT_EQ(m_state.SeatBankrolls[5], Money::FromWhole(600));
    EXPECT_EQ(m_state.Bankroll, Money::FromWhole(400));
}

// A reset keeps the name and moves the session counter on from 7 to 8, while decks and strategy go
// back to 4 and 35. Both page flags return to 'Y', which is why the outcome is the table format
// page although the set-up had been finished.
TEST_F(PlayerStartTest, ResetRestoresTheDefaultsAndContinuesTheSessionNumber) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    EditPlayer(alice, [](PlayerRecord& record) {
        record.SessionCounter = 7;
        record.Decks = 8;
        record.PlayStrategyNumber = 4;
    });
    {
        // The block closes the file before the reset works on it.
        RecordFile stats;
        ASSERT_TRUE(stats.Open(m_folder / "stata.102", CompanionFiles::kDrillStatsLength,
                               RecordFile::OpenMode::ExistingOnly));
        // Every word 5: runs the reset must leave as they are.
        std::vector<std::uint8_t> bytes(CompanionFiles::kDrillStatsLength, 0);
        // Words are stored low byte first, so setting just the even bytes gives 05 00, which is 5.
        for (std::size_t i = 0; i < bytes.size(); i += 2)
            bytes[i] = 5;
        ASSERT_TRUE(stats.Write(1, bytes));
    }

    EXPECT_EQ(Start(PlayerStartMode::Reset, "Alice").Outcome, Outcome::TableFormatPage);
    PlayerRecord record;
    ASSERT_TRUE(m_players.ReadPlayer(alice, record).Ok);
    EXPECT_EQ(record.PlayerName.Trimmed(), "Alice");
    EXPECT_EQ(record.SessionCounter, 8);
    EXPECT_EQ(record.Decks, 4);
    EXPECT_EQ(record.PlayStrategyNumber, 35);
    EXPECT_EQ(record.NewPlayerFlags.At(0), 'Y');
    EXPECT_EQ(record.NewPlayerFlags.At(1), 'Y');
    // Record 1 was filled above, so the first byte of the file tells whether the reset touched it.
    EXPECT_EQ(m_folder.ReadFile("stata.102").front(), 5);
}

// Drill statistics cut inside a record: kept as they were, told, and mended so that a reset (and
// the table after it) goes on.
TEST_F(PlayerStartTest, ADamagedDrillStatisticsFileIsKeptToldAndMendedOnReset) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    std::vector<std::uint8_t> damaged = m_folder.ReadFile("stata.102");
    // Two whole records and 500 bytes of a third, a length that cannot be split into records.
    damaged.resize(2 * CompanionFiles::kDrillStatsLength + 500);
    // Marks the cut record, so the comparison with the copy covers its bytes as well.
    damaged[2 * CompanionFiles::kDrillStatsLength] = 0x5A;
    m_folder.WriteFile("stata.102", damaged);

    const PlayerStartResult result = Start(PlayerStartMode::Reset, "Alice");
    EXPECT_EQ(result.Outcome, Outcome::TableFormatPage);
    std::filesystem::path copy;
    // The end of the copy's name is not known beforehand, so the copy is searched for by the fixed
    // part.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        if (entry.path().filename().string().starts_with("stata.102.damaged-")) copy = entry.path();
    ASSERT_FALSE(copy.empty());
    // The message has to name the copy although the outcome is not Failed.
    EXPECT_NE(result.Message.find(copy.filename().string()), std::string::npos) << result.Message;
    EXPECT_EQ(m_folder.ReadFile(copy.filename().string()), damaged);
    EXPECT_EQ(std::filesystem::file_size(m_folder / "stata.102") % CompanionFiles::kDrillStatsLength, 0U);
}

// This holds for a play start; the reset above takes the same 4 to the default 35. The 6 is
// checked in the run state, not in the stored record.
TEST_F(PlayerStartTest, StrategyFourStartsAsSix) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    EditPlayer(alice, [](PlayerRecord& record) { record.PlayStrategyNumber = 4; });
    ASSERT_EQ(Start(PlayerStartMode::Play, "Alice").Outcome, Outcome::Ready);
    EXPECT_EQ(m_state.Player.PlayStrategyNumber, 6);
}

TEST_F(PlayerStartTest, ADamagedLogStopsTheStartWithAMessage) {
    const int alice = NewPlayer("Alice");
    FinishSetup(alice);
    // 4096 equal bytes carry no database header, so the Log cannot be read and the start has to
    // fail instead of going on with an unknown bankroll.
    m_folder.WriteFile("logo.mdb", std::vector<std::uint8_t>(4096, 0x5A));
    const PlayerStartResult result = Start(PlayerStartMode::Play, "Alice");
    EXPECT_EQ(result.Outcome, Outcome::Failed);
    EXPECT_NE(result.Message.find("log data base"), std::string::npos);
}

// The 1200 table cells are 16-bit words, low byte first, and fill bytes 0 to 2399. Cell 1199 has
// 0x80 as its high byte, giving 0x8000 or -32768. Byte 2400 is the first one behind the tables: it
// has to survive both the round trip and Clear, which empties the tables alone.
TEST(CompanionRecordTest, LayoutsCoverTheirRecordsAndKeepTheText) {
    EXPECT_EQ(CheckRecordLayout<BonusRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<ErrorTablesRecord>(), "");
    std::vector<std::uint8_t> bytes(ErrorTablesRecord::kSize, 0);
    bytes[0] = 0xFF;  // table 0, cell 0 = 0x00FF
    bytes[2399] = 0x80;
    bytes[2400] = 'x';
    ErrorTablesRecord record = DecodeRecord<ErrorTablesRecord>(bytes);
    EXPECT_EQ(record.Tables[0], 0xFF);
    EXPECT_EQ(record.Tables[1199], -32768);
    EXPECT_EQ(EncodeRecord(record), bytes);
    record.Clear();
    EXPECT_EQ(record.Reserved2400.bytes[0], 'x');
    EXPECT_EQ(record.Tables[1199], 0);
}

// The stored class is brought into the range 0 to the screen's largest: -4 becomes 0, 9 becomes 3,
// and 3 on a screen that takes 2 becomes 2. The realistic table, option 184, lifts class 0 to 1,
// but not beyond the screen's limit, so with a limit of 0 it stays 0.
TEST(PlayerStartSizeTest, TheSizeClassFitsTheScreenAndTheTable) {
    const struct {
        int stored;
        int maxClass;
        bool realistic;
        int sizeClass;
        std::int16_t width;
    } cases[] = {
        {3, 3, false, 3, 1280}, {3, 2, false, 2, 1024}, {0, 3, true, 1, 800},
        {0, 0, true, 0, 640},   {-4, 3, false, 0, 640}, {9, 3, false, 3, 1280},
    };
    for (const auto& c : cases) {
        PlayerStartState state;
        state.MaxSizeClass = c.maxClass;
        state.Player.SizeClass = static_cast<std::int16_t>(c.stored);
        SetOption(state.Player, 184, c.realistic);
        ApplySizeClass(state);
        EXPECT_EQ(state.Player.SizeClass, c.sizeClass) << c.stored;
        EXPECT_EQ(TableSizeOf(LayoutScaleOf(state.Player.SizeClass)).Width, c.width) << c.stored;
    }
}

}  // namespace
}  // namespace ovanta::testing
