/*
 * These tests run the journal against real SQLite files, each in a temporary folder of its own.
 * Most open a file, insert rows and read them back through Select, which leaves out deleted rows,
 * or AllRows, which does not. Where a file has to be damaged or changed from outside, the journal
 * object goes out of scope first and a separate connection does the work. A fresh file numbers its
 * rows from 1, and several tests count on that.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <limits>

#include "journal/JournalClause.h"
#include "platform/JournalDatabase.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Runs SQL on a file apart from the journal, as another program would.
void RawSql(const std::filesystem::path& file, const QStringList& statements) {
    // The connection has its own name, because Qt would replace an existing connection of the same
    // name.
    const QString name = QStringLiteral("journal-raw");
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // since Qt warns of a connection still in use if either is alive by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& sql : statements)
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// The values sit at the edges of what a row can hold: both ends of the 64-bit money range, an
// amount below one cent (-15 is -0.0015), a lone blank, a line break, and user fields of which
// only the first and last are set. Several tests below depend on these values, so changing one can
// change their expected row counts.
JournalRow FullRow() {
    JournalRow row;
    row.Date = "2005-01-02 13:05:00";
    row.Internet = true;
    row.player = "Ann";
    row.casino = "Main St";
    row.software = " ";
    row.decks = 6;
    row.Rules = "H17";
    row.minutes = 90.5;
    row.hands = 120;
    row.minbet = Money::FromCents(250);
    row.maxbet = Money::FromRaw(std::numeric_limits<std::int64_t>::max());
    row.totalbet = Money::FromRaw(std::numeric_limits<std::int64_t>::min());
    row.won = Money::FromRaw(-15);
    row.bonus = Money{};
    row.Withdrawn = false;
    row.paid = true;
    row.expenses = Money::FromWhole(12);
    row.user[0] = "15";
    row.user[9] = "gold";
    row.Notes = "a\r\nb";
    return row;
}

TEST(JournalDatabase, AMissingFileIsMadeWithOneVersionRow) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true)) << db.LastError();
    JournalVersionRow version;
    ASSERT_TRUE(db.ReadVersion(version));
    for (const std::string& name : version.Names)
        EXPECT_EQ(name, " ");
    version.Names[3] = "Comps";
    version.Types[3] = 4;
    ASSERT_TRUE(db.WriteVersion(version));
    // Closing and opening again without leave to create shows that the version row was read from
    // the file.
    db.Close();
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", false));
    JournalVersionRow again;
    ASSERT_TRUE(db.ReadVersion(again));
    EXPECT_EQ(again, version);
}

// Rows come back as written, whatever their values: empty ones, money at the type's ends, text in
// the date column. The data base gives idn and Deleted.
TEST(JournalDatabase, RowsRoundTrip) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
    JournalRow empty;
    JournalRow textDate;
    // The date column takes any text, so a date that cannot be read must survive unchanged.
    textDate.Date = "last Tuesday";
    std::int64_t first = 0, second = 0, third = 0;
    ASSERT_TRUE(db.Insert(FullRow(), &first));
    ASSERT_TRUE(db.Insert(empty, &second));
    ASSERT_TRUE(db.Insert(textDate, &third));
    EXPECT_LT(first, second);
    std::vector<JournalRow> rows;
    ASSERT_TRUE(db.Select({}, rows));
    ASSERT_EQ(rows.size(), 3u);
    JournalRow expected = FullRow();
    // The data base hands out idn, so the expected row has to take it over before the two can be
    // equal.
    expected.idn = first;
    EXPECT_EQ(rows[0], expected);
    empty.idn = second;
    EXPECT_EQ(rows[1], empty);
    EXPECT_EQ(rows[2].Date, "last Tuesday");
}

TEST(JournalDatabase, DeletedRowsAreNeverSelected) {
    testing::TempFolder folder;
    {
        // The block ends this journal object before another connection writes to the same file.
        JournalDatabase db;
        ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
        ASSERT_TRUE(db.Insert(FullRow()));
        ASSERT_TRUE(db.Insert(FullRow()));
    }
    RawSql(folder / "jrn.mdb", {QStringLiteral("UPDATE Data SET Deleted = -1 WHERE idn = 1")});
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", false));
    std::vector<JournalRow> rows;
    ASSERT_TRUE(db.Select({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].idn, 2);
    // AllRows also returns the row marked deleted, which shows that marking hides a row and does
    // not remove it.
    ASSERT_TRUE(db.AllRows(rows));
    EXPECT_EQ(rows.size(), 2u);
}

// A file that is no journal is refused and left exactly as it was.
TEST(JournalDatabase, FilesThatAreNoJournalAreRefusedUntouched) {
    testing::TempFolder folder;
    const std::string text = "Standard Jet DB is not what this is\r\n";
    folder.WriteFile("text.mdb", std::vector<std::uint8_t>(text.begin(), text.end()));
    {
        JournalDatabase made;
        ASSERT_TRUE(made.Open(folder / "noversion.mdb", true));
        ASSERT_TRUE(made.Open(folder / "nocolumn.mdb", true));
    }
    RawSql(folder / "noversion.mdb", {QStringLiteral("DELETE FROM Version")});
    RawSql(folder / "nocolumn.mdb", {QStringLiteral("ALTER TABLE Data DROP COLUMN won")});
    RawSql(folder / "other.db", {QStringLiteral("CREATE TABLE Log (x INTEGER)")});
    // SQLite takes a file of no length for a valid empty data base, so this one fails later than
    // the random bytes do, at the missing table.
    folder.WriteFile("empty.mdb", {});
    std::vector<std::uint8_t> random(4096);
    // A fixed start value gives the same bytes on every run. The top byte is used because the low
    // bits of such a generator repeat after a short period.
    std::uint32_t x = 57;
    for (auto& b : random)
        b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    folder.WriteFile("random.mdb", random);
    // The count of 16 keeps the closing NUL, which belongs to the SQLite header. With a correct
    // header over random bytes, the file can be refused only by reading past its beginning.
    const std::string header("SQLite format 3\0", 16);
    std::copy(header.begin(), header.end(), random.begin());
    folder.WriteFile("torn.mdb", random);
    const std::pair<const char*, const char*> cases[] = {
        {"text.mdb", "it is no data base"}, {"random.mdb", "it is no data base"},
        {"torn.mdb", "it is no data base"}, {"noversion.mdb", "Version has no row"},
        {"nocolumn.mdb", "no column won"},  {"other.db", "no table Data"},
        {"empty.mdb", "no table Data"},
    };
    for (const auto& [name, reason] : cases) {
        const auto before = folder.ReadFile(name);
        JournalDatabase db;
        // Creating is allowed here, yet a file that exists must never be replaced or completed, as
        // the comparison of its bytes below checks.
        EXPECT_FALSE(db.Open(folder / name, true)) << name;
        EXPECT_FALSE(db.IsOpen());
        EXPECT_NE(db.LastError().find("is no journal"), std::string::npos) << db.LastError();
        EXPECT_NE(db.LastError().find(reason), std::string::npos) << db.LastError();
        // Qt reports a parameter count mismatch when values are bound to a statement that could
        // not be prepared. That text must not stand in for the real reason.
        EXPECT_EQ(db.LastError().find("Parameter count"), std::string::npos) << db.LastError();
        EXPECT_EQ(folder.ReadFile(name), before) << name;
    }
    JournalDatabase db;
    // Without leave to create, a failed opening must not leave a new file behind either.
    EXPECT_FALSE(db.Open(folder / "missing.jrn", false));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.jrn"));
}

TEST(JournalDatabase, UpdateWritesOnlyTheChosenColumns) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
    std::int64_t idn = 0;
    ASSERT_TRUE(db.Insert(FullRow(), &idn));
    JournalRow change;
    change.won = Money::FromWhole(250);
    change.Notes = "new";
    // Only the two masked columns may be written. The other members of the change row are unset,
    // and writing them would wipe the stored values.
    JournalColumnMask mask{};
    mask[static_cast<std::size_t>(JournalColumn::won)] = true;
    mask[static_cast<std::size_t>(JournalColumn::Notes)] = true;
    bool found = false;
    ASSERT_TRUE(db.Update(idn, change, mask, found));
    EXPECT_TRUE(found);
    std::optional<JournalRow> stored;
    ASSERT_TRUE(db.Find(idn, stored));
    JournalRow expected = FullRow();
    expected.idn = idn;
    expected.won = Money::FromWhole(250);
    expected.Notes = "new";
    EXPECT_EQ(stored, expected);
    // An idn that matches no row is no error: the call succeeds and reports it through found.
    ASSERT_TRUE(db.Update(idn + 100, change, mask, found));
    EXPECT_FALSE(found);
}

TEST(JournalDatabase, DeleteRemovesExactlyTheGivenRows) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(db.Insert(FullRow()));
    // The numbers are given out of order, and the rows between them must stay.
    ASSERT_TRUE(db.Delete({4, 2}));
    std::vector<JournalRow> rows;
    ASSERT_TRUE(db.Select({}, rows));
    std::vector<std::int64_t> left;
    for (const JournalRow& row : rows)
        left.push_back(row.idn);
    EXPECT_EQ(left, (std::vector<std::int64_t>{1, 3, 5}));
}

// Clauses run with their values bound: attempts to reach the SQL are refused or match nothing,
// and Data keeps every row.
TEST(JournalDatabase, ClausesCannotChangeData) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
    JournalRow row = FullRow();
    ASSERT_TRUE(db.Insert(row));
    row.casino = "Other";
    row.user[0] = "7";
    ASSERT_TRUE(db.Insert(row));
    struct Case {
        const char* clause;
        int rows;  // -1: refused
    };
    // The user1 cases show that the comparison is by number: the rows hold 15 and 7, and as text 7
    // would sort after 10. Dates are compared as text, so 2005-01-02 13:05:00 comes after
    // 2005-01-02 and a range ending on that day finds nothing, while one ending before the next
    // day finds both rows.
    const Case cases[] = {
        {"casino = \"x' OR '1'='1\"", 0},
        {"casino = 'x' OR 1=1", -1},
        {"casino = \"x\"; DROP TABLE Data", -1},
        {"Notes = '; DROP TABLE Data; --'", 0},
        {"casino = 'x' --", -1},
        {"nosuch = 1", -1},
        {"casino = 'main st'", 1},
        {"casino like 'M*'", 1},
        {"user1 > 10", 1},
        {"user1 < 10", 1},
        {"user1 = 'GOLD' or user10 = 'gold'", 2},
        {"won < 0 and not paid = false", 2},
        {"date >= #1/2/2005# and date <= #2005-01-02#", 0},
        {"date >= #1/2/2005# and date < #1/3/2005#", 2},
        {"maxbet > 1000000000", 2},
    };
    for (const Case& c : cases) {
        const ParsedClause parsed = ParseJournalClause(c.clause);
        // A refused clause stops at the parser and never reaches the data base.
        if (c.rows < 0) {
            EXPECT_FALSE(parsed.Ok) << c.clause;
            continue;
        }
        ASSERT_TRUE(parsed.Ok) << c.clause << parsed.Error;
        std::vector<JournalRow> rows;
        ASSERT_TRUE(db.Select(parsed.Condition, rows)) << c.clause << db.LastError();
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.clause;
    }
    std::vector<JournalRow> all;
    ASSERT_TRUE(db.AllRows(all));
    EXPECT_EQ(all.size(), 2u);
}

TEST(JournalDatabase, ACopyOfTheClosedFileIsAJournal) {
    testing::TempFolder folder;
    JournalDatabase db;
    ASSERT_TRUE(db.Open(folder / "jrn.mdb", true));
    ASSERT_TRUE(db.Insert(FullRow()));
    db.Close();
    // With no write-ahead log left after closing, the one file holds everything, and copying it
    // alone is enough.
    EXPECT_FALSE(std::filesystem::exists(folder / "jrn.mdb-wal"));
    std::string error;
    ASSERT_TRUE(JournalDatabase::CopyJournal(folder / "jrn.mdb", folder / "copy.jrn", error)) << error;
    EXPECT_EQ(folder.ReadFile("copy.jrn"), folder.ReadFile("jrn.mdb"));
    // No partial file may remain beside a finished copy.
    EXPECT_FALSE(std::filesystem::exists(folder / "copy.jrn.part"));
    ASSERT_TRUE(db.Open(folder / "copy.jrn", false));
    std::vector<JournalRow> rows;
    ASSERT_TRUE(db.Select({}, rows));
    EXPECT_EQ(rows.size(), 1u);
    db.Close();
    // The target folder does not exist, so the copy must fail and say why.
    EXPECT_FALSE(JournalDatabase::CopyJournal(folder / "jrn.mdb", folder / "no" / "such" / "x.jrn", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ovanta
