/*
 * Stores session rows and the custom field settings in an SQLite file through Qt's SQL module.
 * Open either creates the two tables or checks that an existing file has them, then switches to
 * WAL; the other calls need that connection. One table of columns, in JournalColumn order, drives
 * the SQL text, the bound values and the layout check, so positions have to agree throughout.
 * Failures return false and leave their text in m_lastError, except in CopyJournal, which hands
 * its own back.
 */
#include "platform/JournalDatabase.h"
#include "platform/QtPath.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <system_error>

namespace ovanta {

namespace {

// How a column is stored. CreateTables turns Text into TEXT, Real into REAL, and both Flag and
// Amount into INTEGER.
enum class Sql { Text, Flag, Real, Amount };

struct DataColumn {
    const char* Name;
    Sql Type;
};

// In JournalColumn order.
const DataColumn kDataColumns[kJournalColumnCount] = {
    {"Date", Sql::Text},       {"Internet", Sql::Flag}, {"player", Sql::Text},    {"casino", Sql::Text},
    {"software", Sql::Text},   {"decks", Sql::Real},    {"Rules", Sql::Text},     {"minutes", Sql::Real},
    {"hands", Sql::Real},      {"minbet", Sql::Amount}, {"maxbet", Sql::Amount},  {"totalbet", Sql::Amount},
    {"won", Sql::Amount},      {"bonus", Sql::Amount},  {"Withdrawn", Sql::Flag}, {"paid", Sql::Flag},
    {"expenses", Sql::Amount}, {"user1", Sql::Text},    {"user2", Sql::Text},     {"user3", Sql::Text},
    {"user4", Sql::Text},      {"user5", Sql::Text},    {"user6", Sql::Text},     {"user7", Sql::Text},
    {"user8", Sql::Text},      {"user9", Sql::Text},    {"user10", Sql::Text},    {"Notes", Sql::Text},
};

// The names come from the fixed table above and contain no quote marks, so none are escaped.
QString Quoted(const char* name) {
    return QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"');
}

// Built once on first use. idn is result column 0, Deleted is 1 and the data columns start at 2;
// ReadRow counts on these positions.
const QString& SelectColumns() {
    static const QString sql = [] {
        QStringList names{QStringLiteral("idn"), QStringLiteral("Deleted")};
        for (const DataColumn& c : kDataColumns)
            names << Quoted(c.Name);
        return QStringLiteral("SELECT %1 FROM Data").arg(names.join(QStringLiteral(", ")));
    }();
    return sql;
}

// A null that still carries its type, so an empty field is bound as NULL rather than as "" or 0.
QVariant Null(QMetaType::Type type) {
    return QVariant(QMetaType(type));
}

QVariant TextValue(const std::optional<std::string>& v) {
    return v ? QVariant(QString::fromStdString(*v)) : Null(QMetaType::QString);
}
QVariant FlagValue(const std::optional<bool>& v) {
    return v ? QVariant(static_cast<qlonglong>(*v ? 1 : 0)) : Null(QMetaType::LongLong);
}
QVariant RealValue(const std::optional<double>& v) {
    return v ? QVariant(*v) : Null(QMetaType::Double);
}
// Amounts are stored as Money's raw integer, which keeps them exact; ReadAmount is the reverse.
QVariant AmountValue(const std::optional<Money>& v) {
    return v ? QVariant(static_cast<qlonglong>(v->Raw())) : Null(QMetaType::LongLong);
}

// Gives the value for a position in kDataColumns. The column has to lie between 0 and
// kJournalColumnCount - 1.
QVariant ColumnValue(const JournalRow& row, int column) {
    switch (static_cast<JournalColumn>(column)) {
        case JournalColumn::Date:
            return TextValue(row.Date);
        case JournalColumn::Internet:
            return FlagValue(row.Internet);
        case JournalColumn::player:
            return TextValue(row.player);
        case JournalColumn::casino:
            return TextValue(row.casino);
        case JournalColumn::software:
            return TextValue(row.software);
        case JournalColumn::decks:
            return RealValue(row.decks);
        case JournalColumn::Rules:
            return TextValue(row.Rules);
        case JournalColumn::minutes:
            return RealValue(row.minutes);
        case JournalColumn::hands:
            return RealValue(row.hands);
        case JournalColumn::minbet:
            return AmountValue(row.minbet);
        case JournalColumn::maxbet:
            return AmountValue(row.maxbet);
        case JournalColumn::totalbet:
            return AmountValue(row.totalbet);
        case JournalColumn::won:
            return AmountValue(row.won);
        case JournalColumn::bonus:
            return AmountValue(row.bonus);
        case JournalColumn::Withdrawn:
            return FlagValue(row.Withdrawn);
        case JournalColumn::paid:
            return FlagValue(row.paid);
        case JournalColumn::expenses:
            return AmountValue(row.expenses);
        case JournalColumn::Notes:
            return TextValue(row.Notes);
        // What is left are the custom fields, which follow one another: user3 at position 19 less
        // user1 at 17 gives index 2.
        default:
            return TextValue(
                row.user[static_cast<std::size_t>(column - static_cast<int>(JournalColumn::user1))]);
    }
}

// Values another program may have stored in another form read as empty, never as garbage.
std::optional<std::string> ReadText(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toString().toStdString();
}
// Numbers are tried first and anything but 0 is true; after that the words true and false count in
// any letter case. Other text, such as "yes", reads as empty.
std::optional<bool> ReadFlag(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok) return n != 0;
    const QString text = v.toString().trimmed();
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}
std::optional<double> ReadReal(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is not a number becomes an empty field instead of the 0 that the failed conversion
    // returns.
    if (!ok) return std::nullopt;
    return d;
}
std::optional<Money> ReadAmount(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong raw = v.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return Money::FromRaw(raw);
}

// Takes its values by position, so the query has to begin with SelectColumns().
JournalRow ReadRow(const QSqlQuery& query) {
    JournalRow row;
    row.idn = query.value(0).toLongLong();
    // A NULL mark means not deleted, the same reading that Select's COALESCE gives it.
    row.Deleted = ReadFlag(query.value(1)).value_or(false);
    // Skips idn and Deleted: expenses, at position 16, is result column 18.
    auto v = [&query](JournalColumn c) { return query.value(static_cast<int>(c) + 2); };
    row.Date = ReadText(v(JournalColumn::Date));
    row.Internet = ReadFlag(v(JournalColumn::Internet));
    row.player = ReadText(v(JournalColumn::player));
    row.casino = ReadText(v(JournalColumn::casino));
    row.software = ReadText(v(JournalColumn::software));
    row.decks = ReadReal(v(JournalColumn::decks));
    row.Rules = ReadText(v(JournalColumn::Rules));
    row.minutes = ReadReal(v(JournalColumn::minutes));
    row.hands = ReadReal(v(JournalColumn::hands));
    row.minbet = ReadAmount(v(JournalColumn::minbet));
    row.maxbet = ReadAmount(v(JournalColumn::maxbet));
    row.totalbet = ReadAmount(v(JournalColumn::totalbet));
    row.won = ReadAmount(v(JournalColumn::won));
    row.bonus = ReadAmount(v(JournalColumn::bonus));
    row.Withdrawn = ReadFlag(v(JournalColumn::Withdrawn));
    row.paid = ReadFlag(v(JournalColumn::paid));
    row.expenses = ReadAmount(v(JournalColumn::expenses));
    for (int j = 0; j < kJournalCustomFields; ++j)
        row.user[static_cast<std::size_t>(j)] =
            ReadText(query.value(static_cast<int>(JournalColumn::user1) + j + 2));
    row.Notes = ReadText(v(JournalColumn::Notes));
    return row;
}

// Turns a condition's value into one Qt can bind; a value that is no integer, real or text is
// bound as NULL.
QVariant Bound(const JournalValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return QVariant(static_cast<qlonglong>(*i));
    if (const auto* d = std::get_if<double>(&value)) return QVariant(*d);
    if (const auto* s = std::get_if<std::string>(&value)) return QVariant(QString::fromStdString(*s));
    return Null(QMetaType::QString);
}

}  // namespace

// Qt keeps connections in a registry shared by the whole process and found by name. The object's
// address in hexadecimal keeps the connections of two live objects apart.
JournalDatabase::JournalDatabase()
    : m_connectionName(QStringLiteral("ovanta-journal-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

JournalDatabase::~JournalDatabase() {
    Close();
}

// The false keeps Qt from opening a closed connection merely because it was asked for.
QSqlDatabase JournalDatabase::Database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

bool JournalDatabase::IsOpen() const {
    return QSqlDatabase::contains(m_connectionName) && Database().isOpen();
}

// Can be called at any time, also when nothing is open; Open and the destructor both rely on that.
void JournalDatabase::Close() {
    if (!QSqlDatabase::contains(m_connectionName)) return;
    {
        QSqlDatabase db = Database();
        if (db.isOpen()) {
            QSqlQuery checkpoint(db);
            // Moves what is in the write-ahead log into the main file and empties the log. The
            // result is not checked, since closing goes on either way.
            checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool JournalDatabase::Fail(const QString& message) {
    m_lastError = message.toStdString();
    return false;
}

// Runs a prepared query; `what` goes into the message, as in "Journal data base: adding a session
// failed: ...".
bool JournalDatabase::Exec(QSqlQuery& query, const char* what) {
    if (query.exec()) return true;
    return Fail(QStringLiteral("Journal data base: %1 failed: %2")
                    .arg(QString::fromLatin1(what), query.lastError().text()));
}

// Any journal already open is closed first, and on failure no connection stays behind.
bool JournalDatabase::Open(const std::filesystem::path& file, bool createWhenMissing) {
    Close();
    m_path = file;
    m_lastError.clear();
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    const QString path = QtPath(file);
    if (!exists && !createWhenMissing)
        return Fail(QStringLiteral("The journal %1 does not exist.").arg(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(path);
        if (!db.open()) {
            const QString error = db.lastError().text();
            // Drops this handle first, so that Close can remove the connection.
            db = QSqlDatabase();
            Close();
            return Fail(QStringLiteral("Cannot open the journal %1: %2").arg(path, error));
        }
    }
    // Checked before anything is written, so that a file that is no journal stays as it was.
    const bool ok = exists ? CheckLayout() : CreateTables();
    // Starts as the result of the layout step, so one branch below cleans up after either kind of
    // failure.
    bool wal = ok;
    if (ok) {
        QSqlQuery query(Database());
        wal = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next() &&
              query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0;
        if (!wal) Fail(QStringLiteral("switching to WAL failed: %1").arg(query.lastError().text()));
    }
    if (!wal) {
        const std::string error = m_lastError;
        Close();
        // Completes the fragment left by the steps above, giving for instance "The file x is no
        // journal: it has no table Data".
        m_lastError = "The file " + file.string() + " is no journal: " + error;
        return false;
    }
    return true;
}

// Both tables and the single Version row are made in one transaction, so a failure part way leaves
// no half-made layout.
bool JournalDatabase::CreateTables() {
    QSqlDatabase db = Database();
    QStringList data{QStringLiteral("idn INTEGER PRIMARY KEY AUTOINCREMENT"),
                     QStringLiteral("Deleted INTEGER DEFAULT 0")};
    for (const DataColumn& c : kDataColumns) {
        const char* type = c.Type == Sql::Text ? "TEXT" : c.Type == Sql::Real ? "REAL" : "INTEGER";
        data << Quoted(c.Name) + QLatin1Char(' ') + QString::fromLatin1(type);
    }
    // All the names come first and then all the types; the insert below and its bound values
    // follow this order.
    QStringList version;
    for (int j = 1; j <= kJournalCustomFields; ++j)
        version << QStringLiteral("user%1n TEXT").arg(j);
    for (int j = 1; j <= kJournalCustomFields; ++j)
        version << QStringLiteral("uf%1 INTEGER").arg(j);
    if (!db.transaction()) return Fail(db.lastError().text());
    QSqlQuery query(db);
    // Two question marks for each custom field, one for its name and one for its type.
    const QString insert =
        QStringLiteral("INSERT INTO Version VALUES (%1)")
            .arg(QStringList(2 * kJournalCustomFields, QStringLiteral("?")).join(QLatin1Char(',')));
    bool ok =
        query.exec(QStringLiteral("CREATE TABLE Data (%1)").arg(data.join(QStringLiteral(", ")))) &&
        query.exec(QStringLiteral("CREATE TABLE Version (%1)").arg(version.join(QStringLiteral(", ")))) &&
        query.prepare(insert);
    if (ok) {
        // A new journal starts with a single space as each field's name and 0 as each type.
        for (int j = 0; j < kJournalCustomFields; ++j)
            query.addBindValue(QStringLiteral(" "));
        for (int j = 0; j < kJournalCustomFields; ++j)
            query.addBindValue(0);
        ok = query.exec();
    }
    if (!ok) {
        // The error is taken before the rollback.
        Fail(query.lastError().text());
        db.rollback();
        return false;
    }
    // Fail returns false, so a failed commit both records its message and becomes the result.
    return db.commit() || Fail(db.lastError().text());
}

// Checks by reading alone. Names are compared in lower case because SQLite ignores case in column
// names, and extra columns are accepted.
bool JournalDatabase::CheckLayout() {
    QSqlDatabase db = Database();
    auto columnsOf = [&](const QString& table, QStringList& names) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(table);
        if (!Exec(query, "reading the columns")) return false;
        while (query.next())
            names << query.value(0).toString().toLower();
        return true;
    };
    {
        // The first read of the file: one that is no data base says so here, before any statement
        // with parameters would fail with a less telling error.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            return Fail(QStringLiteral("it is no data base (%1)").arg(probe.lastError().text()));
    }
    QStringList data, version;
    if (!columnsOf(QStringLiteral("Data"), data) || !columnsOf(QStringLiteral("Version"), version))
        return false;
    if (data.isEmpty()) return Fail(QStringLiteral("it has no table Data"));
    if (version.isEmpty()) return Fail(QStringLiteral("it has no table Version"));
    QStringList needed{QStringLiteral("idn"), QStringLiteral("deleted")};
    for (const DataColumn& c : kDataColumns)
        needed << QString::fromLatin1(c.Name).toLower();
    for (const QString& name : needed)
        if (!data.contains(name)) return Fail(QStringLiteral("its table Data has no column %1").arg(name));
    for (int j = 1; j <= kJournalCustomFields; ++j)
        for (const QString& name : {QStringLiteral("user%1n").arg(j), QStringLiteral("uf%1").arg(j)})
            if (!version.contains(name))
                return Fail(QStringLiteral("its table Version has no column %1").arg(name));
    // ReadVersion and WriteVersion both need a row to work on, so an empty table is refused here.
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT 1 FROM Version LIMIT 1"))) return Fail(rows.lastError().text());
    if (!rows.next()) return Fail(QStringLiteral("its table Version has no row"));
    return true;
}

// Reads the row with the lowest rowid, the one WriteVersion changes.
bool JournalDatabase::ReadVersion(JournalVersionRow& version) {
    QSqlQuery query(Database());
    QStringList names;
    for (int j = 1; j <= kJournalCustomFields; ++j)
        names << QStringLiteral("user%1n").arg(j);
    for (int j = 1; j <= kJournalCustomFields; ++j)
        names << QStringLiteral("uf%1").arg(j);
    query.prepare(QStringLiteral("SELECT %1 FROM Version ORDER BY rowid LIMIT 1")
                      .arg(names.join(QStringLiteral(", "))));
    if (!Exec(query, "reading Version")) return false;
    if (!query.next()) return Fail(QStringLiteral("The journal's table Version has no row."));
    for (int j = 0; j < kJournalCustomFields; ++j) {
        version.Names[static_cast<std::size_t>(j)] = query.value(j).toString().toStdString();
        // The types come after all the names, so field j has its type at j + kJournalCustomFields.
        // A value that is no number reads as 0.
        const qlonglong code = query.value(j + kJournalCustomFields).toLongLong();
        // Limited before narrowing, as a plain cast could wrap: 40000 becomes 32767 and not a
        // negative number.
        version.Types[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(code < -32768  ? -32768
                                                                               : code > 32767 ? 32767
                                                                                              : code);
    }
    return true;
}

bool JournalDatabase::WriteVersion(const JournalVersionRow& version) {
    QSqlQuery query(Database());
    QStringList sets;
    for (int j = 1; j <= kJournalCustomFields; ++j)
        sets << QStringLiteral("user%1n = ?").arg(j);
    for (int j = 1; j <= kJournalCustomFields; ++j)
        sets << QStringLiteral("uf%1 = ?").arg(j);
    query.prepare(QStringLiteral("UPDATE Version SET %1 WHERE rowid = (SELECT MIN(rowid) FROM Version)")
                      .arg(sets.join(QStringLiteral(", "))));
    // Bound in the order of the SET list: every name, then every type.
    for (const std::string& name : version.Names)
        query.addBindValue(QString::fromStdString(name));
    for (std::int16_t type : version.Types)
        query.addBindValue(static_cast<int>(type));
    if (!Exec(query, "writing Version")) return false;
    // SQLite counts a matched row even when its values stay the same, so any count but 1 means the
    // row was not there.
    if (query.numRowsAffected() != 1) return Fail(QStringLiteral("The journal's table Version has no row."));
    return true;
}

// Reads the rows not marked as deleted that meet the condition, in idn order. An empty condition
// selects them all.
bool JournalDatabase::Select(const JournalCondition& condition, std::vector<JournalRow>& rows) {
    rows.clear();
    QString sql = SelectColumns() + QStringLiteral(" WHERE COALESCE(Deleted, 0) = 0");
    // The condition is placed in the statement as SQL text, while its values are bound separately.
    // The parentheses keep an OR inside it from getting past the Deleted test.
    if (!condition.Sql.empty()) sql += QStringLiteral(" AND (%1)").arg(QString::fromStdString(condition.Sql));
    sql += QStringLiteral(" ORDER BY idn");
    QSqlQuery query(Database());
    // The rows are read once from front to back, so Qt need not keep earlier ones for going back.
    query.setForwardOnly(true);
    // A mistake in the condition's SQL shows up here, before any value is bound.
    if (!query.prepare(sql))
        return Fail(QStringLiteral("Journal data base: %1").arg(query.lastError().text()));
    // The values have to stand in the order of the condition's question marks.
    for (const JournalValue& value : condition.Values)
        query.addBindValue(Bound(value));
    if (!Exec(query, "selecting sessions")) return false;
    while (query.next())
        rows.push_back(ReadRow(query));
    return true;
}

// Unlike Select, this includes rows marked as deleted.
bool JournalDatabase::AllRows(std::vector<JournalRow>& rows) {
    rows.clear();
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(SelectColumns() + QStringLiteral(" ORDER BY idn"));
    if (!Exec(query, "reading sessions")) return false;
    while (query.next())
        rows.push_back(ReadRow(query));
    return true;
}

// An unknown idn is no failure: the result is true and `row` stays empty. A row marked as deleted
// is found too.
bool JournalDatabase::Find(std::int64_t idn, std::optional<JournalRow>& row) {
    row.reset();
    QSqlQuery query(Database());
    query.prepare(SelectColumns() + QStringLiteral(" WHERE idn = ?"));
    query.addBindValue(static_cast<qlonglong>(idn));
    if (!Exec(query, "finding a session")) return false;
    if (query.next()) row = ReadRow(query);
    return true;
}

// The idn and Deleted members of `row` are not written; the data base assigns the number, which is
// handed back when `idn` is not null.
bool JournalDatabase::Insert(const JournalRow& row, std::int64_t* idn) {
    QStringList names, marks;
    for (const DataColumn& c : kDataColumns) {
        names << Quoted(c.Name);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("INSERT INTO Data (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    // Runs over the same positions as the names above, so each value meets its own column.
    for (int c = 0; c < kJournalColumnCount; ++c)
        query.addBindValue(ColumnValue(row, c));
    if (!Exec(query, "adding a session")) return false;
    if (idn != nullptr) *idn = query.lastInsertId().toLongLong();
    return true;
}

// Writes just the columns set in the mask and leaves the others as stored. The result tells
// whether the statement ran, `found` whether the session exists.
bool JournalDatabase::Update(std::int64_t idn, const JournalRow& row, const JournalColumnMask& columns,
                             bool& found) {
    found = false;
    QStringList sets;
    for (int c = 0; c < kJournalColumnCount; ++c)
        if (columns[static_cast<std::size_t>(c)])
            sets << Quoted(kDataColumns[c].Name) + QStringLiteral(" = ?");
    QSqlQuery query(Database());
    // An UPDATE with an empty SET list is not valid SQL, so with no columns chosen only the
    // existence of the row is looked up.
    if (sets.isEmpty()) {
        std::optional<JournalRow> existing;
        if (!Find(idn, existing)) return false;
        found = existing.has_value();
        return true;
    }
    query.prepare(QStringLiteral("UPDATE Data SET %1 WHERE idn = ?").arg(sets.join(QStringLiteral(", "))));
    // The mask is walked in the same order as for the SET list, and idn comes last for the WHERE.
    // With won and Notes chosen, the values are won, Notes, idn.
    for (int c = 0; c < kJournalColumnCount; ++c)
        if (columns[static_cast<std::size_t>(c)]) query.addBindValue(ColumnValue(row, c));
    query.addBindValue(static_cast<qlonglong>(idn));
    if (!Exec(query, "changing a session")) return false;
    // idn is the primary key in the tables made here, so at most one row can match.
    found = query.numRowsAffected() == 1;
    return true;
}

// Removes the rows themselves instead of setting their Deleted mark, either all of them or none.
// An idn that does not exist is passed over, and an empty list succeeds without a change.
bool JournalDatabase::Delete(const std::vector<std::int64_t>& idns) {
    QSqlDatabase db = Database();
    if (!db.transaction()) return Fail(db.lastError().text());
    QSqlQuery query(db);
    // Prepared once; each turn of the loop binds a new idn and runs it again.
    query.prepare(QStringLiteral("DELETE FROM Data WHERE idn = ?"));
    for (std::int64_t idn : idns) {
        query.bindValue(0, static_cast<qlonglong>(idn));
        if (!Exec(query, "deleting a session")) {
            db.rollback();
            return false;
        }
    }
    return db.commit() || Fail(db.lastError().text());
}

// Copies to a name beside the target and renames at the end, so a failed copy leaves an earlier
// target as it was. `error` is set only on failure.
bool JournalDatabase::CopyJournal(const std::filesystem::path& from, const std::filesystem::path& target,
                                  std::string& error) {
    const QString temporary = QtPath(target) + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a ".part" left by a cut-off copy would block this one.
    QFile::remove(temporary);
    QFile source(QtPath(from));
    if (!source.copy(temporary)) {
        error = source.errorString().toStdString();
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary.toStdString(), target, ec);
    if (ec) {
        QFile::remove(temporary);
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace ovanta
