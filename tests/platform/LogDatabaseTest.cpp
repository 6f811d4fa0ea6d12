/*
 * Exercises LogDatabase on real SQLite files: creating and upgrading them, writing and finding
 * rows, correcting money, numbering trips and reporting failures. Tests act through the class and,
 * where the stored result matters, look at the same file through RawConnection. The inner braces
 * close one connection before the next step opens or alters the file. Every test gets a fresh
 * fixture and so a folder of its own, and SampleRow supplies a filled row whose values the later
 * checks rely on.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <fstream>
#include <sstream>

#include "platform/LogDatabase.h"
#include "support/ReadOnlyPath.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// A plain connection of the test's own, to build old files and look behind the class.
class RawConnection {
  public:
    // The local handle ends with the constructor; the other methods find the open connection again
    // by its name.
    explicit RawConnection(const std::filesystem::path& file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(QString::fromStdString(file.string()));
        EXPECT_TRUE(db.open());
    }
    ~RawConnection() {
        // The handle from database() is a temporary that is gone at the end of this statement. Qt
        // wants no handle left in use when removeDatabase runs, so the two calls must stay
        // separate and in this order. The false keeps the lookup from opening a closed connection.
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    void Exec(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(kName));
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    // A failed query or an empty result gives an invalid QVariant without failing the test here.
    // It converts to 0 or an empty string, so a caller that expects something else still notices.
    QVariant Value(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(kName));
        if (!query.exec(sql) || !query.next()) return {};
        return query.value(0);
    }
    // NULL is written as "<null>" to keep it apart from an empty text, which would otherwise look
    // the same.
    QStringList Column(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(kName));
        QStringList values;
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next())
            values << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
        return values;
    }

  private:
    // Qt keeps connections by name, and adding a second one under this name replaces the first, so
    // only one RawConnection may exist at a time.
    static inline const QString kName = QStringLiteral("log-test-raw");
};

class LogDatabaseTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return m_dir.Path() / LogDatabase::kFileName; }

    // IDNL is not set, because the data base assigns the key. Other tests build on these values:
    // currentmoney 2015 is the base of the correction sums, and Hands, logsplit and logerrorMade
    // differ from what an upgrade fills in.
    static LogRow SampleRow(std::int16_t user, char kind) {
        LogRow row;
        row.LogDate = LogTimestamp{2024, 3, 9, 21, 5, 7};
        row.loguser = user;
        row.trip = 4;
        row.logsession = 12;
        row.logcasnam = 9999;
        row.logbj = kind;
        row.currentmoney = 2015;
        row.tips = 2;
        row.logmarkers = 400;
        row.logbet = 30;
        row.logoverunder = -10;
        row.logsidebet = '8';
        row.logdd = 'H';
        row.logsplit = 'Y';
        row.logins = 'L';
        row.logstat = 'W';
        row.logerror = ' ';
        // Entry 0 becomes the char 0 and entry 7 becomes 42. The zero must come back as a value
        // and not be taken for a missing one or for the end of a text.
        for (std::size_t i = 0; i < row.LogErrArray.size(); ++i)
            row.LogErrArray[i] = static_cast<char>(i * 6);  // percent codes, 0 included
        row.LogCountTrue = 97;
        row.logcountwhole = 200;
        row.logcounttrue_before = 0;
        row.logdecks = 6;
        row.logdepth = 151;
        row.loghand = 3;
        row.logerrorMade = 'i';
        row.Hands = "T6v9";
        row.logseatsmoney = {1, 2, 3, 4, 5, 6};
        row.logrountstart = 0;
        return row;
    }

    testing::TempFolder m_dir;
};

TEST_F(LogDatabaseTest, MissingFileIsCreatedWithTheCurrentLayoutInWalMode) {
    {
        LogDatabase db;
        ASSERT_TRUE(db.Open(File())) << db.LastError();
        EXPECT_EQ(db.SchemaVersion(), LogDatabase::kLogSchemaVersion);
        // Starts as true so that a HasRows that succeeds without setting it fails the next check.
        bool any = true;
        ASSERT_TRUE(db.HasRows(any));
        EXPECT_FALSE(any);
    }
    RawConnection raw(File());
    // WAL mode is stored in the file itself, so a second connection sees it after the first has
    // closed.
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT COUNT(*) FROM Parms")).toInt(), 1);
    const QStringList logColumns = raw.Column(QStringLiteral("SELECT name FROM pragma_table_info('Log')"));
    for (const char* name :
         {"IDNL", "LogDate", "loguser", "trip", "logsession", "logcasnam", "logbj", "currentmoney", "Hands",
          "logsplit", "logerrorMade", "LogErrArray15", "logseatsmoneya5", "logrountstart"})
        EXPECT_TRUE(logColumns.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(raw.Column(QStringLiteral("SELECT name FROM pragma_table_info('Trips')")),
              (QStringList{QStringLiteral("TripName"), QStringLiteral("idnt")}));
}

TEST_F(LogDatabaseTest, VersionOneFileGainsTheThreeColumnsAndKeepsItsRows) {
    {
        // A version 1 file: today's layout without the three columns the upgrades add.
        LogDatabase current;
        ASSERT_TRUE(current.Open(File()));
    }
    {
        RawConnection raw(File());
        // Start from a current file and take the columns away again; with Version set to 1 below,
        // the next Open has to run the upgrade steps.
        for (const char* column : {"Hands", "logsplit", "logerrorMade"})
            raw.Exec(QStringLiteral("ALTER TABLE Log DROP COLUMN %1").arg(QString::fromLatin1(column)));
        raw.Exec(QStringLiteral("UPDATE Parms SET Version = 1"));
        // Inserted while the three columns are gone, so whatever these rows hold in them later
        // comes from the upgrade.
        raw.Exec(QStringLiteral(
            "INSERT INTO Log (loguser, logbj, currentmoney, logbet) VALUES (2, 'N', 2000, 10)"));
        raw.Exec(QStringLiteral(
            "INSERT INTO Log (loguser, logbj, currentmoney, logbet) VALUES (2, 'N', 2030, 10)"));
    }
    {
        LogDatabase db;
        ASSERT_TRUE(db.Open(File())) << db.LastError();
        EXPECT_EQ(db.SchemaVersion(), 4);
        // The old layout lacks columns a writer fills; they must have been added.
        ASSERT_TRUE(db.AppendRow(SampleRow(2, 'N'))) << db.LastError();
    }
    RawConnection raw(File());
    // Added at the end, in the order of the upgrade steps.
    EXPECT_EQ(
        raw.Column(QStringLiteral("SELECT name FROM pragma_table_info('Log') ORDER BY cid DESC LIMIT 3")),
        (QStringList{QStringLiteral("logerrorMade"), QStringLiteral("logsplit"), QStringLiteral("Hands")}));
    // In SQL, joining NULL to a text gives NULL, so a single NULL column would turn the whole line
    // into "<null>". "|N|N|2000" therefore shows that Hands became an empty text and the other two
    // 'N', with the money unchanged. The limit on IDNL leaves out the row appended after the
    // upgrade.
    EXPECT_EQ(raw.Column(QStringLiteral("SELECT Hands || '|' || logsplit || '|' || logerrorMade || '|' || "
                                        "currentmoney FROM Log WHERE IDNL <= 2 ORDER BY IDNL")),
              (QStringList{QStringLiteral("|N|N|2000"), QStringLiteral("|N|N|2030")}));
}

TEST_F(LogDatabaseTest, EmptyParmsGetsTheCurrentVersionWithoutTouchingStoredValues) {
    {
        LogDatabase db;
        ASSERT_TRUE(db.Open(File()));
        ASSERT_TRUE(db.AppendRow(SampleRow(2, 'N')));
    }
    {
        RawConnection raw(File());
        // Without this row the file no longer tells its version. Open has to settle on the current
        // one and leave the columns alone: the stored row holds 'Y' and 'i', where the upgrade of
        // a version 1 file puts 'N', so overwritten values would show.
        raw.Exec(QStringLiteral("DELETE FROM Parms"));
    }
    LogDatabase db;
    ASSERT_TRUE(db.Open(File())) << db.LastError();
    EXPECT_EQ(db.SchemaVersion(), 4);
    std::optional<LogRow> last;
    ASSERT_TRUE(db.LastRowOfUser(2, LogDatabase::RowKind::AnyRow, last));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->Hands, "T6v9");
    EXPECT_EQ(last->logsplit, 'Y');
    EXPECT_EQ(last->logerrorMade, 'i');
}

TEST_F(LogDatabaseTest, RowsRoundTripWithRisingKeys) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    LogRow written = SampleRow(3, 'N');
    std::int64_t first = 0;
    std::int64_t second = 0;
    ASSERT_TRUE(db.AppendRow(written, &first)) << db.LastError();
    ASSERT_TRUE(db.AppendRow(written, &second));
    // Callers take the row with the highest key as the latest, so equal content must still get a
    // new, higher key.
    EXPECT_GT(second, first);

    std::optional<LogRow> read;
    ASSERT_TRUE(db.LastRowOfUser(3, LogDatabase::RowKind::AnyRow, read));
    ASSERT_TRUE(read.has_value());
    // The last row is the second one, and its key came from the data base; with that filled in,
    // the whole rows can be compared.
    written.IDNL = second;
    EXPECT_EQ(*read, written);
}

// A write that fails says which file it failed on, as every message about a file does.
TEST_F(LogDatabaseTest, AFailedWriteNamesTheFile) {
    {
        LogDatabase db;
        ASSERT_TRUE(db.Open(File()));
        ASSERT_TRUE(db.AppendRow(SampleRow(3, 'N')));
    }
    const test::ReadOnlyPath readOnly(File());
    LogDatabase db;
    // Open may already refuse a read-only file. Then there is no failed write to look at, and the
    // test is skipped instead of failing.
    if (!db.Open(File())) GTEST_SKIP() << "opened read-only is refused: " << db.LastError();
    EXPECT_FALSE(db.AppendRow(SampleRow(3, 'N')));
    EXPECT_NE(db.LastError().find(File().string()), std::string::npos) << db.LastError();
}

TEST_F(LogDatabaseTest, UnfilledColumnsReadZeroAndNoValue) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    // Only the player and the row kind are set. A number left alone reads back as 0, while an
    // optional field must come back empty and not as a blank or zero character.
    LogRow sparse;
    sparse.loguser = 2;
    sparse.logbj = 'C';
    ASSERT_TRUE(db.AppendRow(sparse));
    std::optional<LogRow> read;
    ASSERT_TRUE(db.LastRowOfUser(2, LogDatabase::RowKind::AnyRow, read));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->currentmoney, 0);
    EXPECT_FALSE(read->Hands.has_value());
    EXPECT_FALSE(read->logins.has_value());
    EXPECT_FALSE(read->LogDate.has_value());
}

TEST_F(LogDatabaseTest, LastRowIsThePlayersOwnAndHonoursTheRowKind) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    const auto add = [&](std::int16_t user, char kind, std::int32_t session) {
        LogRow row = SampleRow(user, kind);
        row.logsession = session;
        ASSERT_TRUE(db.AppendRow(row));
    };
    add(2, 'N', 5);
    add(2, 'N', 6);  // a hand of the tournament session 6
    add(2, 'X', 6);
    add(2, 'C', 7);
    add(3, 'N', 40);  // another player wrote last
    add(3, 'X', 5);   // and played a tournament in a session of that number

    struct Case {
        LogDatabase::RowKind kind;
        std::int32_t session;
    };
    // Player 2 wrote N5, N6, X6 and C7, in that order. AnyRow and CheckpointOrTournament both end
    // at C7, and NotCheckpoint steps back to X6. OwnMoney passes over C7 and X6, and also N6,
    // because session 6 has a tournament row of this player, and so reaches N5. Player 3's X row
    // in session 5 must not rule that one out.
    for (const Case c :
         {Case{LogDatabase::RowKind::AnyRow, 7}, Case{LogDatabase::RowKind::NotCheckpoint, 6},
          Case{LogDatabase::RowKind::CheckpointOrTournament, 7}, Case{LogDatabase::RowKind::OwnMoney, 5}}) {
        std::optional<LogRow> last;
        ASSERT_TRUE(db.LastRowOfUser(2, c.kind, last));
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->logsession, c.session) << static_cast<int>(c.kind);
    }
    std::optional<LogRow> none;
    // A player without rows is no error: the call succeeds and leaves the result empty.
    ASSERT_TRUE(db.LastRowOfUser(4, LogDatabase::RowKind::AnyRow, none));
    EXPECT_FALSE(none.has_value());
}

TEST_F(LogDatabaseTest, DeletingAPlayersRowsLeavesOtherPlayersRows) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    ASSERT_TRUE(db.AppendRow(SampleRow(2, 'N')));
    ASSERT_TRUE(db.AppendRow(SampleRow(3, 'N')));
    ASSERT_TRUE(db.AppendRow(SampleRow(2, 'C')));
    // Player 2's rows stand on both sides of player 3's and are of two kinds, so the deletion must
    // go by player alone and not by position or kind.
    ASSERT_TRUE(db.DeleteUserRows(2)) << db.LastError();
    std::optional<LogRow> row;
    ASSERT_TRUE(db.LastRowOfUser(2, LogDatabase::RowKind::AnyRow, row));
    EXPECT_FALSE(row.has_value());
    ASSERT_TRUE(db.LastRowOfUser(3, LogDatabase::RowKind::AnyRow, row));
    EXPECT_TRUE(row.has_value());
}

// A caught dealer error raises the hand's row and the later hand rows of the same player, trip and
// session, in doubled units; earlier rows, checkpoint and tournament rows, another session, another
// trip and another player keep their money.
TEST_F(LogDatabaseTest, DealerErrorCorrectionRaisesOnlyTheSessionsLaterHandRows) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    struct Row {
        std::int16_t user;
        char kind;
        std::int32_t trip;
        std::int32_t session;
        // What the correction is expected to add to the row's money: 0 leaves 2015, 30 gives 2045.
        std::int64_t raisedBy;
    };
    const Row rows[] = {
        {2, 'N', 4, 12, 0},   // before the error
        {2, 'N', 4, 12, 30},  // the corrected row
        {3, 'N', 4, 12, 0},   // another player
        {2, 'Y', 4, 12, 30},  // a later hand
        {2, 'C', 4, 12, 0},   // a checkpoint
        {2, 'X', 4, 12, 0},   // a tournament row
        {2, 'N', 4, 13, 0},   // the next session
        {2, 'N', 5, 12, 0},   // another trip
        {2, 'N', 4, 12, 30},  // a later hand again
    };
    std::vector<std::int64_t> ids;
    for (const Row& r : rows) {
        LogRow row = SampleRow(r.user, r.kind);
        row.trip = r.trip;
        row.logsession = r.session;
        std::int64_t id = 0;
        ASSERT_TRUE(db.AppendRow(row, &id));
        ids.push_back(id);
    }
    // Only a key and an amount are passed, so the player, trip and session that limit the
    // correction have to come from the row itself.
    ASSERT_TRUE(db.CorrectDealerError(ids[1], 30)) << db.LastError();
    // The class still has the file open here. A second connection sees committed data only, so the
    // correction must be committed by the time the call returns.
    RawConnection raw(File());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(raw.Value(QStringLiteral("SELECT currentmoney FROM Log WHERE IDNL = %1").arg(ids[i]))
                      .toLongLong(),
                  2015 + rows[i].raisedBy)
            << "row " << i;
    // The blank logerror has become 'C', while logstat keeps the 'W' from SampleRow.
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT logerror || logstat FROM Log WHERE IDNL = %1").arg(ids[1]))
                  .toString(),
              QStringLiteral("CW"));

    ASSERT_TRUE(db.MarkMissedDealerError(ids[3])) << db.LastError();
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT logerror FROM Log WHERE IDNL = %1").arg(ids[3])).toString(),
              QStringLiteral("M"));
    // A row that is not there is an error, and nothing changes.
    EXPECT_FALSE(db.CorrectDealerError(ids.back() + 100, 30));
    EXPECT_FALSE(db.LastError().empty());
    EXPECT_FALSE(db.MarkMissedDealerError(ids.back() + 100));
    // Nine rows of 2015 make 18135, and the three raised rows add 90, giving 18225. Neither the
    // failed calls nor the mark for a missed error may change that sum.
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT SUM(currentmoney) FROM Log")).toLongLong(),
              2015 * static_cast<std::int64_t>(ids.size()) + 90);
}

TEST_F(LogDatabaseTest, TripsTakeTheNextNumberNoPlayerUses) {
    LogDatabase db;
    ASSERT_TRUE(db.Open(File()));
    std::int32_t firstPlayer = 0;
    std::int32_t secondPlayer = 0;
    ASSERT_TRUE(db.AddTrip(firstPlayer, "Trip1")) << db.LastError();
    ASSERT_TRUE(db.AddTrip(secondPlayer, "Trip1"));
    EXPECT_EQ(firstPlayer, 1);
    EXPECT_EQ(secondPlayer, 2);
    std::int32_t third = 0;
    ASSERT_TRUE(db.AddTrip(third, "Trip1"));
    EXPECT_EQ(third, 3);
    // The argument carries the new number out. firstPlayer holds 1 here and gets 4, not 2, because
    // 2 and 3 are taken by others. Names need not be unique, as the three equal ones above show.
    ASSERT_TRUE(db.AddTrip(firstPlayer, "Second"));
    EXPECT_EQ(firstPlayer, 4);
    EXPECT_EQ(db.TripName(2), "Trip1");
}

TEST_F(LogDatabaseTest, NamesWithQuotesAreStoredAsTyped) {
    // Pasted into an SQL text, the quote and bracket would end the value and the rest would run as
    // a statement of its own.
    const std::string name = "Bob's trip'); DROP TABLE Log; --";
    {
        LogDatabase db;
        ASSERT_TRUE(db.Open(File()));
        std::int32_t trip = 0;
        ASSERT_TRUE(db.AddTrip(trip, name)) << db.LastError();
        EXPECT_EQ(db.TripName(trip), name);
        LogRow row = SampleRow(2, 'N');
        row.Hands = "A'v\"T";
        ASSERT_TRUE(db.AppendRow(row));
        std::optional<LogRow> read;
        ASSERT_TRUE(db.LastRowOfUser(2, LogDatabase::RowKind::AnyRow, read));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Hands, "A'v\"T");
    }
    RawConnection raw(File());
    // If the Log table were gone, the query would fail and Value would convert to 0, so 1 shows
    // that both the table and its row are still there.
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt(), 1);
}

TEST_F(LogDatabaseTest, FileThatIsNoDataBaseIsReportedAndLeftAlone) {
    const std::string text = "Standard Jet DB, not ours";
    {
        std::ofstream out(File(), std::ios::binary);
        out << text;
    }
    LogDatabase db;
    EXPECT_FALSE(db.Open(File()));
    EXPECT_NE(db.LastError().find("log data base"), std::string::npos) << db.LastError();
    EXPECT_NE(db.LastError().find("damaged or is no data base"), std::string::npos) << db.LastError();
    // The file is named, once.
    const std::string& error = db.LastError();
    const std::size_t named = error.find(File().string());
    ASSERT_NE(named, std::string::npos) << error;
    // Searching from one character past the first match finds a second mention of the path, if
    // there is one.
    EXPECT_EQ(error.find(File().string(), named + 1), std::string::npos) << error;
    EXPECT_FALSE(db.IsOpen());
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream stored;
    stored << in.rdbuf();
    // Compared byte for byte after the refusal: Open must not replace or overwrite a file it
    // cannot read.
    EXPECT_EQ(stored.str(), text);
}

TEST_F(LogDatabaseTest, MissingFolderIsAnError) {
    LogDatabase db;
    // SQLite creates a missing file but not a missing folder, so this Open has to fail.
    EXPECT_FALSE(db.Open(File().parent_path() / "missing" / LogDatabase::kFileName));
    EXPECT_FALSE(db.LastError().empty());
    EXPECT_FALSE(db.IsOpen());
    // Calls on a closed data base fail cleanly.
    EXPECT_FALSE(db.AppendRow(LogRow{}));
    std::optional<LogRow> row;
    EXPECT_FALSE(db.LastRowOfUser(2, LogDatabase::RowKind::AnyRow, row));
    // Starts at a number of its own so that a write to the argument on failure would show.
    std::int32_t trip = 5;
    EXPECT_FALSE(db.AddTrip(trip, "Trip1"));
    EXPECT_EQ(trip, 5);
}

}  // namespace
}  // namespace ovanta
