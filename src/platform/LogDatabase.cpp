/*
 * Stores played hands and trips in an SQLite file through Qt SQL: it opens and upgrades the file,
 * then adds, corrects, reads, counts and deletes rows, and can compact it. Open has to succeed
 * first; it hands over to PrepareSchema, which sets WAL mode, makes missing tables and runs the
 * upgrade steps in order of version. Table layout, SELECT, INSERT and value binding are all
 * derived from LogRow::VisitColumns, so they share one column order. Methods reach the connection
 * by its name through Database(), and a failed call leaves its text in m_lastError through Fail.
 * Appends, corrections and DeleteRows end by calling the listeners, once the change is in the
 * file.
 */
#include "platform/LogDatabase.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <type_traits>

#include "base/Rounding.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

// The date text of ToVariant has this same shape, so what is written here is read back at the
// first attempt of FromVariant.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The one test of a played hand, in SQL: a row kind that is neither a checkpoint nor a
// tournament row in either letter case, and a bet. A row without a value is no hand.
const char* const kCountedHand =
    "(logbj IS NOT NULL AND logbj <> '' AND upper(substr(logbj, 1, 1)) NOT IN ('C', 'X') AND "
    "logbet IS NOT NULL AND logbet <> 0)";

// False for plain types; the specialization below turns it true for std::optional, which lets
// ColumnType choose at compile time.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The SQL type of a column from the member that holds it.
template <typename T>
QString ColumnType() {
    // An optional member needs a column that can hold NULL, while a plain member gets 0 as its
    // default and can never be NULL. The contained type does not count: an optional char and an
    // optional timestamp are both TEXT.
    if constexpr (IsOptional<T>::value)
        return QStringLiteral("TEXT");
    else
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
}

// The cast is needed because std::int64_t is long on some platforms, and QVariant has no exact
// constructor for long, so the call would be ambiguous.
QVariant ToVariant(std::int64_t v) {
    return QVariant(static_cast<qlonglong>(v));
}
QVariant ToVariant(std::int32_t v) {
    return QVariant(static_cast<qlonglong>(v));
}
QVariant ToVariant(std::int16_t v) {
    return QVariant(static_cast<qlonglong>(v));
}
// A null variant that still has the type of a string. It is bound as SQL NULL, which keeps "no
// value" apart from an empty text.
QVariant NullText() {
    return QVariant(QMetaType(QMetaType::QString));
}
// The char goes through unsigned char so that a byte above 127 is not sign-extended: 0xE9 is -23
// as a signed char but becomes U+00E9 here, and the reader below turns it back into the same byte.
QVariant ToVariant(const std::optional<char>& v) {
    if (!v) return NullText();
    return QVariant(QString(QChar(static_cast<unsigned char>(*v))));
}
QVariant ToVariant(const std::optional<std::string>& v) {
    if (!v) return NullText();
    return QVariant(QString::fromStdString(*v));
}
// Zero-padded fields give text of one width that sorts in time order for years up to 9999: 5 March
// 2024, 7:04:09 becomes "2024-03-05 07:04:09".
QVariant ToVariant(const std::optional<LogTimestamp>& v) {
    if (!v) return NullText();
    return QVariant(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", v->year, v->month, v->day, v->hour,
                                      v->minute, v->second));
}

// Reading never wraps: a damaged value outside the column's width is clamped.
void FromVariant(const QVariant& v, std::int64_t& out) {
    // NULL, or text that is no number, reads as 0.
    out = v.toLongLong();
}
void FromVariant(const QVariant& v, std::int32_t& out) {
    // For example 3000000000 comes back as 2147483647, where a plain cast would give a negative
    // number.
    out = ClampTo32(v.toLongLong());
}
void FromVariant(const QVariant& v, std::int16_t& out) {
    out = ClampTo16(v.toLongLong());
}
// Only the first character of a longer text counts, and an empty text reads as no value, just like
// NULL.
void FromVariant(const QVariant& v, std::optional<char>& out) {
    const QString text = v.toString();
    if (v.isNull() || text.isEmpty()) {
        out.reset();
        return;
    }
    // Characters up to U+00FF fit in one byte; anything above has no such form and becomes '?'.
    const char16_t c = text.at(0).unicode();
    out = c < 256 ? static_cast<char>(static_cast<unsigned char>(c)) : '?';
}
void FromVariant(const QVariant& v, std::optional<std::string>& out) {
    // Only NULL means no value here; an empty text stays an empty string, unlike in the char
    // reader above.
    if (v.isNull())
        out.reset();
    else
        out = v.toString().toStdString();
}
// Tries the format of this program first, then ISO text such as "2024-03-05T07:04:09", then a date
// alone, which gives the start of that day. Text that fits none of them leaves out without a value
// and reports no error.
void FromVariant(const QVariant& v, std::optional<LogTimestamp>& out) {
    out.reset();
    if (v.isNull()) return;
    const QString text = v.toString();
    QDateTime when = QDateTime::fromString(text, kDateFormat);
    if (!when.isValid()) when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid()) return;
        when = day.startOfDay();
    }
    const QDate d = when.date();
    const QTime t = when.time();
    out = LogTimestamp{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

QStringList LogColumnNames() {
    QStringList names;
    // The row only serves to walk the columns; its values are not looked at. IDNL is not among the
    // names, so the callers add it where they need it.
    LogRow row;
    LogRow::VisitColumns(row, [&](const char* name, const auto&) { names << QString::fromLatin1(name); });
    return names;
}

QString CreateLogTableSql() {
    // AUTOINCREMENT keeps SQLite from giving the id of a deleted row to a new one. IDNL therefore
    // rises in the order of adding, which the "last row" and "later rows" queries rely on.
    QStringList columns{QStringLiteral("IDNL INTEGER PRIMARY KEY AUTOINCREMENT")};
    LogRow row;
    // The member arrives as a const reference; std::decay_t strips that, as IsOptional would not
    // match a reference type and would make every column an INTEGER.
    LogRow::VisitColumns(row, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        columns << QString::fromLatin1(name) + QLatin1Char(' ') + ColumnType<T>();
    });
    return QStringLiteral("CREATE TABLE Log (%1)").arg(columns.join(QStringLiteral(", ")));
}

// IDNL comes first and the visited columns follow; ReadLogRow depends on these positions. The text
// is built once, at the first call.
const QString& SelectLogColumns() {
    static const QString sql =
        QStringLiteral("SELECT IDNL, %1 FROM Log").arg(LogColumnNames().join(QStringLiteral(", ")));
    return sql;
}

// IDNL is left out so that SQLite assigns it. There is one mark per visited column, so three
// columns would end in "VALUES (?, ?, ?)", and the values have to be bound in the order of
// VisitColumns.
const QString& InsertLogRow() {
    static const QString sql = [] {
        const QStringList names = LogColumnNames();
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT INTO Log (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }();
    return sql;
}

// Works only for a query that begins with SelectLogColumns() and stands on a row: field 0 is IDNL,
// and the members take the fields from 1 on in visiting order.
LogRow ReadLogRow(const QSqlQuery& query) {
    LogRow row;
    row.IDNL = query.value(0).toLongLong();
    int index = 1;
    LogRow::VisitColumns(row, [&](const char*, auto& member) { FromVariant(query.value(index++), member); });
    return row;
}

}  // namespace

// The object's address in hexadecimal makes the name unique among living objects, so two of them
// can be open at once without sharing a Qt connection. Copying the name into another object would
// break this.
LogDatabase::LogDatabase()
    : m_connectionName(QStringLiteral("ovanta-log-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

LogDatabase::~LogDatabase() {
    Close();
}

QSqlDatabase LogDatabase::Database() const {
    // The false keeps Qt from opening a closed connection on its own. Qt allows a connection to be
    // used only in the thread that created it, so this holds for the whole object.
    return QSqlDatabase::database(m_connectionName, false);
}

bool LogDatabase::IsOpen() const {
    // The name is looked up first, because asking Qt for an unknown connection gives a warning and
    // an invalid handle.
    return QSqlDatabase::contains(m_connectionName) && Database().isOpen();
}

// May be called at any time and repeatedly: without a registered connection it does nothing.
// m_lastError is kept, so a failed Open can close and still report its reason.
void LogDatabase::Close() {
    if (!QSqlDatabase::contains(m_connectionName)) return;
    {
        // The handle lives in its own block because removeDatabase needs all handles and queries
        // of the connection to be gone; otherwise Qt warns that it is still in use.
        QSqlDatabase db = Database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Returns false on purpose, so that a caller can record the problem and leave in one statement.
// The lead in front of the text is the one Open set last.
bool LogDatabase::Fail(const QString& problem) {
    m_lastError = m_failLead + problem.toStdString();
    return false;
}

// Runs a query that is already prepared and bound; what names the step in the error text, as in
// "adding a row failed: ...".
bool LogDatabase::Exec(QSqlQuery& query, const char* what) {
    if (query.exec()) return true;
    return Fail(QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(what), query.lastError().text()));
}

// For one statement without values. The SQLite driver of Qt refuses a text that holds more than
// one.
bool LogDatabase::ExecSql(QSqlDatabase& db, const QString& sql, const char* what) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return Fail(QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(what), query.lastError().text()));
    return Exec(query, what);
}

// Closes whatever this object had open before, so it can be pointed at another file. When it
// returns false, the object is closed and m_lastError tells why.
bool LogDatabase::Open(const std::filesystem::path& file) {
    Close();
    m_path = file;
    m_lastError.clear();
    // Every failure names the file, so that the user knows which one to look at.
    const std::string lead = "Log data base " + file.string() + ": ";
    m_failLead = lead;
    const QString path = QtPath(file);
    {
        // Registers the connection under the object's name. The handle ends with the block, so
        // that the later Close can remove the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_lastError = QStringLiteral("Cannot open the log data base %1: %2")
                              .arg(path, db.lastError().text())
                              .toStdString();
            // Lets go of the connection before Close removes it; this handle would otherwise still
            // be in scope and count as a use.
            db = QSqlDatabase();
            Close();
            return false;
        }
    }
    // A failure while the file is made ready says that it cannot be used.
    m_failLead = "Cannot use the log data base " + file.string() + ": ";
    const bool ready = PrepareSchema();
    // The lead for preparing the file applies to PrepareSchema alone; later calls report with the
    // shorter one.
    m_failLead = lead;
    if (!ready) Close();
    return ready;
}

// The order matters: SQLite cannot switch to WAL inside a transaction, so that comes first. The
// tables follow in one transaction, and the upgrade steps come last because they read Parms and
// alter Log.
bool LogDatabase::PrepareSchema() {
    QSqlDatabase db = Database();
    {
        // Also the first read of the file: a file that is no SQLite data base fails here.
        QSqlQuery wal(db);
        if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !wal.next()) {
            const QSqlError error = wal.lastError();
            // SQLITE_CORRUPT and SQLITE_NOTADB: the bytes themselves are wrong, not the way to them.
            if (error.nativeErrorCode() == QLatin1String("11") ||
                error.nativeErrorCode() == QLatin1String("26"))
                return Fail(
                    QStringLiteral("the file is damaged or is no data base (%1)").arg(error.databaseText()));
            return Fail(QStringLiteral("switching to WAL failed: %1").arg(error.text()));
        }
        // SQLite does not report a refused switch as an error; it answers with the mode that stays
        // in force, so the answer itself has to be compared.
        if (wal.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            return Fail(
                QStringLiteral("the data base stays in journal mode %1").arg(wal.value(0).toString()));
        // Under WAL a commit stays atomic and the file consistent without a sync per row; only the
        // last rows before a power cut may be lost. A row per hand would otherwise wait on the disk.
        if (!wal.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
            return Fail(QStringLiteral("setting the sync level failed: %1").arg(wal.lastError().text()));
    }
    // All tables, indexes and the first version row go in together, so a failure in between leaves
    // the file as it was.
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    if (!CreateMissingTables(db)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) return Fail(QStringLiteral("COMMIT failed: %1").arg(db.lastError().text()));

    // Each step is committed on its own, so an interrupted upgrade resumes where it stopped.
    return RunUpgradeStep(db, 2, QStringLiteral("Hands"), QString()) &&
           RunUpgradeStep(db, 3, QStringLiteral("logsplit"), QStringLiteral("N")) &&
           RunUpgradeStep(db, 4, QStringLiteral("logerrorMade"), QStringLiteral("N"));
}

// The return value says whether the question could be answered; exists holds the answer and is set
// only then. The comparison ignores case because SQLite does so for table names: with a table LOG
// in the file, creating Log would fail.
bool LogDatabase::TableExists(QSqlDatabase& db, const QString& table, bool& exists) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    if (!Exec(query, "reading the tables")) return false;
    exists = query.next();
    return true;
}

bool LogDatabase::ColumnExists(QSqlDatabase& db, const QString& table, const QString& column, bool& exists) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    query.addBindValue(column);
    if (!Exec(query, "reading the columns")) return false;
    exists = query.next();
    return true;
}

// Runs inside the transaction of PrepareSchema, which rolls back when this returns false. It
// leaves existing tables alone but adds missing indexes to them.
bool LogDatabase::CreateMissingTables(QSqlDatabase& db) {
    bool logExists = false;
    bool tripsExists = false;
    bool parmsExists = false;
    // All three are looked up before anything is created, since logExists must still tell at the
    // end whether the Log table was found or made here.
    if (!TableExists(db, QStringLiteral("Log"), logExists) ||
        !TableExists(db, QStringLiteral("Trips"), tripsExists) ||
        !TableExists(db, QStringLiteral("Parms"), parmsExists))
        return false;
    if (!logExists && !ExecSql(db, CreateLogTableSql(), "creating Log")) return false;
    if (!tripsExists &&
        !ExecSql(db, QStringLiteral("CREATE TABLE Trips (TripName TEXT, idnt INTEGER NOT NULL PRIMARY KEY)"),
                 "creating Trips"))
        return false;
    if (!parmsExists &&
        !ExecSql(db, QStringLiteral("CREATE TABLE Parms (Version INTEGER NOT NULL DEFAULT 0)"),
                 "creating Parms"))
        return false;
    if (!ExecSql(db, QStringLiteral("CREATE INDEX IF NOT EXISTS LogUserIndex ON Log (loguser, IDNL)"),
                 "creating the user index"))
        return false;
    // The statistics scopes: a player's session, trip or rows, and the trip and session nodes.
    if (!ExecSql(db,
                 QStringLiteral(
                     "CREATE INDEX IF NOT EXISTS LogScopeIndex ON Log (loguser, trip, logsession, IDNL)"),
                 "creating the scope index") ||
        !ExecSql(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS LogTripIndex ON Log (trip, logsession, IDNL)"),
                 "creating the trip index"))
        return false;
    // The played hands alone (the statement's test is the same text, so the planner takes them):
    // the log tree's counts and the log sheet's pages read them without the rows.
    const QString counted = QString::fromLatin1(kCountedHand);
    if (!ExecSql(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS LogHandGroupIndex ON Log (loguser, trip, "
                                "logsession, IDNL) WHERE %1")
                     .arg(counted),
                 "creating the hand index") ||
        !ExecSql(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS LogHandUserIndex ON Log (loguser, IDNL) WHERE %1")
                     .arg(counted),
                 "creating the hand index"))
        return false;

    QSqlQuery count(db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM Parms")) || !count.next())
        return Fail(QStringLiteral("reading Parms failed: %1").arg(count.lastError().text()));
    // With a stored version the upgrade steps decide from it, so it must not be touched here.
    if (count.value(0).toLongLong() > 0) return true;
    // No version known: a Log table made here has the current layout; one found here may be of
    // any age, so the upgrade steps check it from the start (they add only missing columns).
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO Parms (Version) VALUES (?)"));
    insert.addBindValue(logExists ? 1 : kLogSchemaVersion);
    return Exec(insert, "writing the version");
}

std::optional<int> LogDatabase::SchemaVersion() {
    QSqlDatabase db = Database();
    QSqlQuery query(db);
    // The row with the lowest rowid holds the version, and RunUpgradeStep writes to that same row;
    // further rows in Parms are ignored.
    if (!query.exec(QStringLiteral("SELECT Version FROM Parms ORDER BY rowid LIMIT 1")) || !query.next()) {
        Fail(QStringLiteral("reading the version failed: %1").arg(query.lastError().text()));
        return std::nullopt;
    }
    return ClampTo32(query.value(0).toLongLong());
}

// Brings Log to toVersion by adding one TEXT column and filling it. A file of version 1 goes
// through the steps for 2, 3 and 4 in turn, while one of version 3 only gets the last. Steps must
// run in rising order, because each sets the version to its own number and a later number makes
// the earlier steps skip.
bool LogDatabase::RunUpgradeStep(QSqlDatabase& db, int toVersion, const QString& column,
                                 const QString& initialValue) {
    const std::optional<int> version = SchemaVersion();
    if (!version) return false;
    if (*version >= toVersion) return true;
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    // The work sits in a lambda so that each failure leaves through the one rollback below.
    const auto step = [&] {
        bool exists = false;
        if (!ColumnExists(db, QStringLiteral("Log"), column, exists)) return false;
        // column is one of the fixed names above, never user input.
        if (!exists &&
            !ExecSql(db, QStringLiteral("ALTER TABLE Log ADD COLUMN %1 TEXT").arg(column), "upgrading Log"))
            return false;
        // Only rows without a value: a column that was already there keeps its data.
        QSqlQuery fill(db);
        fill.prepare(QStringLiteral("UPDATE Log SET %1 = ? WHERE %1 IS NULL").arg(column));
        // A null initial value is replaced before binding, because a null QString would be bound
        // as NULL and leave the rows unfilled.
        fill.addBindValue(initialValue.isNull() ? QStringLiteral("") : initialValue);
        if (!Exec(fill, "filling the new column")) return false;
        // The version changes in the same transaction as the column, so the file cannot claim a
        // version whose column was not added.
        QSqlQuery bump(db);
        bump.prepare(
            QStringLiteral("UPDATE Parms SET Version = ? WHERE rowid = (SELECT MIN(rowid) FROM Parms)"));
        bump.addBindValue(toVersion);
        return Exec(bump, "writing the version");
    };
    if (!step()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) return Fail(QStringLiteral("COMMIT failed: %1").arg(db.lastError().text()));
    return true;
}

// Removes the player's rows of every kind, checkpoints included. A player without rows is no
// error.
bool LogDatabase::DeleteUserRows(std::int16_t loguser) {
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("DELETE FROM Log WHERE loguser = ?"));
    query.addBindValue(loguser);
    return Exec(query, "deleting the player's rows");
}

// Adds one row in a commit of its own. The IDNL in row is ignored; the number SQLite gave is
// written to *idnl when a pointer is passed.
bool LogDatabase::AppendRow(const LogRow& row, std::int64_t* idnl) {
    QSqlQuery query(Database());
    query.prepare(InsertLogRow());
    LogRow::VisitColumns(row,
                         [&](const char*, const auto& member) { query.addBindValue(ToVariant(member)); });
    if (!Exec(query, "adding a row")) return false;
    if (idnl) *idnl = query.lastInsertId().toLongLong();
    // Called after the insert is done, so a listener that queries the Log already finds the new
    // row.
    NotifyAppended();
    return true;
}

// The id is the only way to remove the listener later. Ids count upwards and are not given out
// again, so an old id cannot remove a newer listener; an unknown id is ignored.
int LogDatabase::AddAppendListener(std::function<void()> listener) {
    const int id = m_nextListener++;
    m_appendListeners.emplace(id, std::move(listener));
    return id;
}

void LogDatabase::RemoveAppendListener(int id) {
    m_appendListeners.erase(id);
}

void LogDatabase::NotifyAppended() {
    // A copy: a listener may remove itself.
    const auto listeners = m_appendListeners;
    // Since the loop runs over the copy, a listener that another one removes during this round is
    // still called once more. One added during the round waits for the next.
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

// Adds all rows or none, with one prepared statement for the whole list. The listeners are called
// once at the end, not per row, and also for an empty list.
bool LogDatabase::AppendRows(const std::vector<LogRow>& rows) {
    QSqlDatabase db = Database();
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    QSqlQuery query(db);
    if (!query.prepare(InsertLogRow())) {
        db.rollback();
        return Fail(QStringLiteral("adding rows failed: %1").arg(query.lastError().text()));
    }
    for (const LogRow& row : rows) {
        // The positions start at 0 again for each row, so the values of the row before are all
        // replaced in the reused statement.
        int index = 0;
        LogRow::VisitColumns(
            row, [&](const char*, const auto& member) { query.bindValue(index++, ToVariant(member)); });
        if (!Exec(query, "adding rows")) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        db.rollback();
        return Fail(QStringLiteral("COMMIT failed: %1").arg(db.lastError().text()));
    }
    NotifyAppended();
    return true;
}

// Marks one row as corrected and adds increase to the running money from that row on, both or
// neither. With rows 10 to 13 of one session, 12 being a 'C' row, correcting row 10 by 500 raises
// rows 10, 11 and 13 by 500 and leaves 12 as it is.
bool LogDatabase::CorrectDealerError(std::int64_t idnl, std::int64_t increase) {
    QSqlDatabase db = Database();
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    const auto undo = [&db] {
        db.rollback();
        return false;
    };
    QSqlQuery row(db);
    row.prepare(QStringLiteral("SELECT loguser, trip, logsession FROM Log WHERE IDNL = ?"));
    row.addBindValue(static_cast<qlonglong>(idnl));
    if (!Exec(row, "reading the corrected row")) return undo();
    if (!row.next()) {
        // The message is set first and survives undo, which only rolls back and returns false.
        Fail(QStringLiteral("The Log has no row %1 to correct.").arg(idnl));
        return undo();
    }
    const QVariant user = row.value(0);
    const QVariant trip = row.value(1);
    const QVariant session = row.value(2);
    // Ends the SELECT once its three values are copied, so that no read is left open while the
    // same table is updated and committed.
    row.finish();
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("UPDATE Log SET logerror = 'C', logstat = 'W' WHERE IDNL = ?"));
    mark.addBindValue(static_cast<qlonglong>(idnl));
    if (!Exec(mark, "marking the corrected row")) return undo();
    // The corrected row and the later hand rows of the same player, trip and session.
    QSqlQuery raise(db);
    raise.prepare(
        QStringLiteral("UPDATE Log SET currentmoney = currentmoney + ? WHERE IDNL >= ? AND loguser = ? "
                       "AND trip = ? AND logsession = ? AND (logbj IS NULL OR logbj NOT IN ('C', 'X'))"));
    raise.addBindValue(static_cast<qlonglong>(increase));
    raise.addBindValue(static_cast<qlonglong>(idnl));
    raise.addBindValue(user);
    raise.addBindValue(trip);
    raise.addBindValue(session);
    if (!Exec(raise, "correcting the rows")) return undo();
    if (!db.commit()) return Fail(QStringLiteral("COMMIT failed: %1").arg(db.lastError().text()));
    NotifyAppended();  // an open statistics window reads the corrected rows
    return true;
}

bool LogDatabase::MarkMissedDealerError(std::int64_t idnl) {
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("UPDATE Log SET logerror = 'M' WHERE IDNL = ?"));
    query.addBindValue(static_cast<qlonglong>(idnl));
    if (!Exec(query, "marking the missed error")) return false;
    // An UPDATE that matches nothing is no SQL error, so a missing row shows only in the count.
    // SQLite counts matched rows, so marking a row that is already 'M' still succeeds.
    if (query.numRowsAffected() < 1) return Fail(QStringLiteral("The Log has no row %1 to mark.").arg(idnl));
    NotifyAppended();
    return true;
}

// Returns false only when the query fails; true with an empty found means that the player has no
// row of this kind.
bool LogDatabase::LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) {
    found.reset();
    QString condition;
    switch (kind) {
        case RowKind::AnyRow:
            break;
        case RowKind::NotCheckpoint:
            condition = QStringLiteral(" AND (logbj IS NULL OR logbj NOT IN ('C', 'X'))");
            break;
        case RowKind::CheckpointOrTournament:
            condition = QStringLiteral(" AND logbj IN ('C', 'X')");
            break;
        case RowKind::OwnMoney:
            // Leaves out whole sessions, not just single rows: if the player's session 4 has an
            // 'X' row, none of its rows qualify, and the newest row of another session is taken
            // even if it is older.
            condition = QStringLiteral(
                " AND (logbj IS NULL OR logbj NOT IN ('C', 'X')) AND logsession NOT IN "
                "(SELECT logsession FROM Log WHERE loguser = ? AND logbj = 'X')");
            break;
    }
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    // Descending IDNL with LIMIT 1 gives the newest row. LogUserIndex on loguser and IDNL supplies
    // that order without a sort.
    query.prepare(SelectLogColumns() + QStringLiteral(" WHERE loguser = ?") + condition +
                  QStringLiteral(" ORDER BY IDNL DESC LIMIT 1"));
    query.addBindValue(loguser);
    // The sub-query has a second mark for the player. It stands after the first in the text, so it
    // is bound second; the other kinds have only one mark.
    if (kind == RowKind::OwnMoney) query.addBindValue(loguser);
    if (!Exec(query, "reading the player's last row")) return false;
    if (query.next()) found = ReadLogRow(query);
    return true;
}

bool LogDatabase::HasRows(bool& any) {
    QSqlQuery query(Database());
    // Stops at the first row found, which is much cheaper than counting a long log.
    query.prepare(QStringLiteral("SELECT 1 FROM Log LIMIT 1"));
    if (!Exec(query, "reading Log")) return false;
    any = query.next();
    return true;
}

// tripNumber goes in as the number to start after and comes out as the number given: with 7 passed
// in and 8 and 9 taken, the trip gets 10. On failure it keeps its old value.
bool LogDatabase::AddTrip(std::int32_t& tripNumber, std::string_view tripName) {
    QSqlDatabase db = Database();
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    std::int32_t candidate = tripNumber;
    const auto add = [&] {
        // The trip number is unique over all players: skip numbers another player holds.
        for (;;) {
            // Tested before the increment, because going past the largest value would be signed
            // overflow.
            if (candidate == std::numeric_limits<std::int32_t>::max())
                return Fail(QStringLiteral("no free trip number is left"));
            ++candidate;
            QSqlQuery taken(db);
            taken.prepare(QStringLiteral("SELECT 1 FROM Trips WHERE idnt = ?"));
            taken.addBindValue(candidate);
            if (!Exec(taken, "reading Trips")) return false;
            if (!taken.next()) break;
        }
        // Search and insert share one transaction, and idnt is the primary key, so a number that
        // is taken after all makes the insert fail instead of being stored twice.
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO Trips (TripName, idnt) VALUES (?, ?)"));
        insert.addBindValue(QString::fromStdString(std::string(tripName)));
        insert.addBindValue(candidate);
        return Exec(insert, "adding a trip");
    };
    if (!add()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) return Fail(QStringLiteral("COMMIT failed: %1").arg(db.lastError().text()));
    tripNumber = candidate;
    return true;
}

// An unknown number and a failed read both give nullopt, but only the failed read sets
// m_lastError. A trip stored with a NULL name gives an empty string.
std::optional<std::string> LogDatabase::TripName(std::int32_t idnt) {
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("SELECT TripName FROM Trips WHERE idnt = ?"));
    query.addBindValue(idnt);
    if (!Exec(query, "reading Trips") || !query.next()) return std::nullopt;
    return query.value(0).toString().toStdString();
}

}  // namespace ovanta

namespace ovanta {

namespace {}  // namespace

// Gives one entry per player, trip and session, sorted in that order. The left joins keep sessions
// without a played hand, such as one holding only a checkpoint row: COALESCE turns their missing
// count into 0, and their date is NULL.
bool LogDatabase::ReadSessionGroups(std::vector<SessionGroup>& groups) {
    groups.clear();
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    const QString counted = QString::fromLatin1(kCountedHand);
    // Every session, then the counts and last hands of those with played hands (from the hand
    // index alone), then the date of each last hand.
    query.prepare(
        QStringLiteral("SELECT s.loguser, s.trip, s.logsession, COALESCE(h.hands, 0), l.LogDate FROM "
                       "(SELECT DISTINCT loguser, trip, logsession FROM Log) AS s "
                       "LEFT JOIN (SELECT loguser, trip, logsession, COUNT(*) AS hands, MAX(IDNL) AS "
                       "last FROM Log WHERE %1 GROUP BY loguser, trip, logsession) AS h "
                       "ON h.loguser = s.loguser AND h.trip = s.trip AND h.logsession = s.logsession "
                       "LEFT JOIN Log AS l ON l.IDNL = h.last "
                       "ORDER BY s.loguser, s.trip, s.logsession")
            .arg(counted));
    if (!Exec(query, "reading the log tree")) return false;
    while (query.next()) {
        SessionGroup& g = groups.emplace_back();
        // The field numbers follow the SELECT list above, so a change there has to be repeated
        // here.
        FromVariant(query.value(0), g.User);
        FromVariant(query.value(1), g.Trip);
        FromVariant(query.value(2), g.Session);
        FromVariant(query.value(3), g.Hands);
        FromVariant(query.value(4), g.LastHandDate);
    }
    return true;
}

namespace {

// Joins the caller's condition with the test for a played hand and fills values with what its
// marks need. A non-empty Where brings its own WHERE keyword, so the test is added with AND;
// without a condition the keyword has to be supplied here.
QString HandsWhere(const LogRowCondition& condition, std::vector<std::int64_t>& values) {
    const LogStatement statement = StatementFor(condition);
    values = statement.Values;
    const QString counted = QString::fromLatin1(kCountedHand);
    if (statement.Where.empty()) return QStringLiteral(" WHERE ") + counted;
    return QString::fromStdString(statement.Where) + QStringLiteral(" AND ") + counted;
}

}  // namespace

bool LogDatabase::CountHands(const LogRowCondition& condition, std::int64_t& hands) {
    hands = 0;
    std::vector<std::int64_t> values;
    QSqlQuery query(Database());
    // HandsWhere fills values while the text is being built, so binding can only follow after this
    // statement.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM Log") + HandsWhere(condition, values));
    for (const std::int64_t v : values)
        query.addBindValue(static_cast<qlonglong>(v));
    if (!Exec(query, "counting hands")) return false;
    if (query.next()) hands = query.value(0).toLongLong();
    return true;
}

// Reads one page of played hands in the order they were added: offset 200 with limit 100 gives
// hands 201 to 300. The rows are appended to what is already in rows, so a caller that wants only
// this page must pass an empty vector.
bool LogDatabase::ReadHands(const LogRowCondition& condition, std::int64_t offset, std::int64_t limit,
                            std::vector<LogRow>& rows) {
    std::vector<std::int64_t> values;
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(SelectLogColumns() + HandsWhere(condition, values) +
                  QStringLiteral(" ORDER BY IDNL LIMIT ? OFFSET ?"));
    for (const std::int64_t v : values)
        query.addBindValue(static_cast<qlonglong>(v));
    // Limit and offset are bound last because their marks stand after those of the condition.
    query.addBindValue(static_cast<qlonglong>(limit));
    query.addBindValue(static_cast<qlonglong>(offset));
    if (!Exec(query, "reading hands")) return false;
    while (query.next())
        rows.push_back(ReadLogRow(query));
    return true;
}

// Deletes the rows of all conditions in one transaction, or none of them. Unlike CountHands and
// ReadHands it does not test for played hands, so checkpoint rows go too, and a condition with an
// empty Where clears the whole Log.
bool LogDatabase::DeleteRows(const std::vector<LogRowCondition>& conditions) {
    QSqlDatabase db = Database();
    if (!db.transaction()) return Fail(QStringLiteral("BEGIN failed: %1").arg(db.lastError().text()));
    for (const LogRowCondition& c : conditions) {
        const LogStatement statement = StatementFor(c);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM Log") + QString::fromStdString(statement.Where));
        for (const std::int64_t v : statement.Values)
            query.addBindValue(static_cast<qlonglong>(v));
        if (!Exec(query, "deleting logs")) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        // Read before the rollback, which could replace the last error of the connection.
        const QString error = db.lastError().text();
        db.rollback();
        return Fail(QStringLiteral("COMMIT failed: %1").arg(error));
    }
    NotifyAppended();
    return true;
}

// Writes a compacted copy of the file to copy, then puts a duplicate of it in the place of the
// file and reopens. The copy stays where the caller wanted it. It must not run inside a
// transaction, as SQLite refuses VACUUM there.
bool LogDatabase::Compact(const std::filesystem::path& copy) {
    namespace fs = std::filesystem;
    if (!IsOpen()) return Fail(QStringLiteral("The log data base is not open."));
    const fs::path file = m_path;
    // Lies beside the data base, so the rename stays within one file system and swaps the file in
    // a single step.
    const fs::path temporary = fs::path(file).concat(".compact");
    std::error_code ignored;
    // VACUUM INTO refuses a target that already has content, so an earlier copy has to go first; a
    // missing one is no error.
    fs::remove(copy, ignored);
    {
        // The query ends with its block, because Close below must find no query left on the
        // connection.
        QSqlQuery vacuum(Database());
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(QtPath(copy));
        if (!Exec(vacuum, "compacting")) return false;
    }
    std::error_code error;
    fs::copy_file(copy, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        fs::remove(temporary, ignored);
        return Fail(QStringLiteral("copying the compacted file failed: %1")
                        .arg(QString::fromStdString(error.message())));
    }
    // Closing the last connection writes the WAL back and removes it, so a "-wal" file with
    // content after this points to another user of the file.
    Close();
    // Another connection still holding a write-ahead log would replay it onto the new file.
    const fs::path wal = fs::path(file).concat("-wal");
    const bool walLeft = fs::exists(wal, ignored) && fs::file_size(wal, ignored) > 0;
    if (!walLeft) fs::rename(temporary, file, error);
    if (walLeft || error) {
        fs::remove(temporary, ignored);
        const QString why =
            walLeft ? QStringLiteral("the log is still in use") : QString::fromStdString(error.message());
        // The old file is reopened so that the object stays usable. This has to come before Fail,
        // because Open clears m_lastError; if reopening fails too, its own message stands.
        if (!Open(file)) return false;
        return Fail(QStringLiteral("replacing the file by its compacted copy failed: %1").arg(why));
    }
    // The new file goes through the normal preparation again, including the switch to WAL mode.
    return Open(file);
}

}  // namespace ovanta
