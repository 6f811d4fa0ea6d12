/*
 * Reads the log columns that a chart needs from SQLite into parallel vectors, using a read-only Qt
 * connection of its own and stepping through the rows on the raw sqlite3 handle.
 * ChartScopeConditions turns a scope into row conditions, and ReadLogChartColumns runs one
 * statement per condition and appends the rows in that order. Bits in the column set choose the
 * optional columns, so SelectColumns, ReserveMore and ReadStatement must test the same bits. Error
 * codes can instead be read for the last counted row alone, by a second query. After a failure the
 * rows are cleared and error holds the message.
 */
#include "charts/LogChartReader.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <atomic>

#include "base/Rounding.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

// Gives each read its own connection name: Qt keeps connections by name, and adding a name again
// replaces the connection another read may still be using.
std::atomic<int> g_connectionNumber{0};

std::int64_t MoneyColumn(sqlite3_stmt* s, int column) {
    if (sqlite3_column_type(s, column) == SQLITE_NULL) return LogChartColumns::kNoValue;
    const std::int64_t v = sqlite3_column_int64(s, column);
    // The marker of an unset cell is never a stored value.
    return v == LogChartColumns::kNoValue ? v + 1 : v;
}

std::int32_t NumberColumn(sqlite3_stmt* s, int column) {
    if (sqlite3_column_type(s, column) == SQLITE_NULL) return LogChartColumns::kNoNumber;
    // The test for the marker follows the clamp, so that a value the clamp brings onto kNoNumber
    // is moved off it too.
    const std::int32_t v = ClampTo32(sqlite3_column_int64(s, column));
    return v == LogChartColumns::kNoNumber ? v + 1 : v;
}

// The first character of a text cell, '\0' when it has none.
char LetterColumn(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text == nullptr || sqlite3_column_bytes(s, column) == 0 ? '\0' : static_cast<char>(text[0]);
}

// A percent code: the code point of the cell's one character (stored as UTF-8), as an unsigned
// byte; anything beyond a byte reads as 255.
std::int16_t CodeColumn(sqlite3_stmt* s, int column) {
    // The text call has to come before the bytes call, which then gives the length of the cell in
    // its text form.
    const unsigned char* text = sqlite3_column_text(s, column);
    const int bytes = sqlite3_column_bytes(s, column);
    if (text == nullptr || bytes == 0) return LogChartColumns::kNoCode;
    if (text[0] < 0x80) return text[0];
    // A two-byte character carries five bits in the first byte and six in the second: C3 A9 gives
    // 3 * 64 + 41 = 233. C4 80 gives 256 and is cut to 255.
    if ((text[0] & 0xE0) == 0xC0 && bytes >= 2) {
        const int code = ((text[0] & 0x1F) << 6) | (text[1] & 0x3F);
        return static_cast<std::int16_t>(std::min(code, 255));
    }
    return 255;
}

// The position in this table is the error kind. It also picks the bit, kChartColumnsErrorKind0
// shifted by the kind, and the entry of ErrCodes, so the order must stay as it is.
constexpr const char* kErrColumns[16] = {"logerrarray0",  "LogErrArray1",  "LogErrArray2",  "LogErrArray3",
                                         "LogErrArray4",  "LogErrArray5",  "LogErrArray6",  "LogErrArray7",
                                         "LogErrArray8",  "LogErrArray9",  "LogErrArray10", "LogErrArray11",
                                         "LogErrArray12", "LogErrArray13", "LogErrArray14", "LogErrArray15"};
// This order is that of rows.Seats, which must have as many columns as there are names here, since
// ReadStatement takes one cell for each.
constexpr const char* kSeatColumns[6] = {"logseatsmoney1",  "logseatsmoneya1", "logseatsmoneya2",
                                         "logseatsmoneya3", "logseatsmoneya4", "logseatsmoneya5"};

// The first eight columns hold places 0 to 7; the optional ones follow in the order in which
// ReadStatement counts them off. A column added or moved here alone would shift every later cell
// into the wrong vector.
std::string SelectColumns(unsigned set) {
    std::string sql = "SELECT logbj, logbet, currentmoney, logmarkers, tips, loguser, trip, logsession";
    if (set & kChartColumnsSideBet) sql += ", logsidebet, logoverunder";
    if (set & kChartColumnsCounts) sql += ", logcounttrue_before, LogCountTrue, logcountwhole";
    if (set & kChartColumnsHand) sql += ", loghand";
    if (!(set & kChartColumnsErrorsAtLastRow))
        for (int kind = 0; kind < 16; ++kind)
            if (set & (kChartColumnsErrorKind0 << kind)) sql += std::string(", ") + kErrColumns[kind];
    if (set & kChartColumnsSeats) {
        for (const char* name : kSeatColumns)
            sql += std::string(", ") + name;
        sql += ", logrountstart";
    }
    return sql + " FROM Log";
}

// Makes room for n more rows in the columns the set reads: a million rows would otherwise be
// copied over and over as the vectors grow.
void ReserveMore(LogChartColumns& rows, unsigned set, std::size_t n) {
    // reserve takes a total, not an increase, and the vectors may already hold the rows of earlier
    // conditions.
    const std::size_t total = rows.Rows() + n;
    auto grow = [total](auto& column) { column.reserve(total); };
    grow(rows.logbj), grow(rows.logbet), grow(rows.currentmoney), grow(rows.logmarkers), grow(rows.tips);
    grow(rows.loguser), grow(rows.trip), grow(rows.logsession);
    if (set & kChartColumnsSideBet) grow(rows.logsidebet), grow(rows.logoverunder);
    if (set & kChartColumnsCounts)
        grow(rows.logcounttrue_before), grow(rows.LogCountTrue), grow(rows.logcountwhole);
    if (set & kChartColumnsHand) grow(rows.loghand);
    if (!(set & kChartColumnsErrorsAtLastRow))
        for (int kind = 0; kind < 16; ++kind)
            if (set & (kChartColumnsErrorKind0 << kind)) grow(rows.ErrCodes[static_cast<std::size_t>(kind)]);
    if (set & kChartColumnsSeats) {
        for (auto& column : rows.Seats)
            grow(column);
        grow(rows.logrountstart);
    }
}

// The number of rows a statement selects; 0 when it cannot be counted (the read then says why).
std::size_t CountRows(sqlite3* db, const LogStatement& statement) {
    // The condition and bound values are those of the read itself, so the count fits. Should the
    // log grow in between, the vectors simply grow past the reserve.
    const std::string sql = "SELECT count(*) FROM Log" + statement.Where;
    sqlite3_stmt* s = nullptr;
    std::size_t n = 0;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
        // SQLite numbers bound parameters from 1, hence i + 1.
        for (std::size_t i = 0; i < statement.Values.size(); ++i)
            sqlite3_bind_int64(s, static_cast<int>(i + 1), statement.Values[i]);
        if (sqlite3_step(s) == SQLITE_ROW)
            n = static_cast<std::size_t>(std::max<sqlite3_int64>(sqlite3_column_int64(s, 0), 0));
    }
    // sqlite3_finalize accepts the null statement that a failed prepare leaves.
    sqlite3_finalize(s);
    return n;
}

bool ReadStatement(sqlite3* db, const LogRowCondition& condition, unsigned set, LogChartColumns& rows,
                   std::string& error) {
    const LogStatement statement = StatementFor(condition);
    ReserveMore(rows, set, CountRows(db, statement));
    // The order by IDNL matters to the chart passes, which take a row's result as the change from
    // the row before it.
    const std::string sql = SelectColumns(set) + statement.Where + " ORDER BY IDNL";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        // The message is copied out before the statement is finalized, because SQLite may
        // overwrite its text on a later call.
        error = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return false;
    }
    for (std::size_t i = 0; i < statement.Values.size(); ++i)
        sqlite3_bind_int64(s, static_cast<int>(i + 1), statement.Values[i]);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        rows.logbj.push_back(LetterColumn(s, 0));
        rows.logbet.push_back(MoneyColumn(s, 1));
        rows.currentmoney.push_back(MoneyColumn(s, 2));
        rows.logmarkers.push_back(MoneyColumn(s, 3));
        rows.tips.push_back(MoneyColumn(s, 4));
        // User, trip and session have no marker for an empty cell: SQLite reads a null as 0 here.
        rows.loguser.push_back(ClampTo32(sqlite3_column_int64(s, 5)));
        rows.trip.push_back(ClampTo32(sqlite3_column_int64(s, 6)));
        rows.logsession.push_back(ClampTo32(sqlite3_column_int64(s, 7)));
        // c is the place of the next optional cell. With side bets and the hand asked for, loghand
        // is at 10; without side bets it is at 8.
        int c = 8;
        if (set & kChartColumnsSideBet) {
            rows.logsidebet.push_back(LetterColumn(s, c++));
            rows.logoverunder.push_back(MoneyColumn(s, c++));
        }
        if (set & kChartColumnsCounts) {
            rows.logcounttrue_before.push_back(NumberColumn(s, c++));
            rows.LogCountTrue.push_back(NumberColumn(s, c++));
            rows.logcountwhole.push_back(NumberColumn(s, c++));
        }
        if (set & kChartColumnsHand) rows.loghand.push_back(NumberColumn(s, c++));
        if (!(set & kChartColumnsErrorsAtLastRow))
            for (int kind = 0; kind < 16; ++kind)
                if (set & (kChartColumnsErrorKind0 << kind))
                    rows.ErrCodes[static_cast<std::size_t>(kind)].push_back(CodeColumn(s, c++));
        if (set & kChartColumnsSeats) {
            for (auto& column : rows.Seats)
                column.push_back(MoneyColumn(s, c++));
            rows.logrountstart.push_back(NumberColumn(s, c++));
        }
    }
    // The loop ends on whatever is not a row, and only SQLITE_DONE means that all were read. After
    // another code the rows already pushed stay until ReadLogChartColumns clears them.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    // This counts on error being empty on entry, which ReadLogChartColumns sees to before the
    // first statement.
    return error.empty();
}

// The error codes of the last counted row a statement selects, at row index `at` of the columns
// (which hold that row): every other row of those columns stays unset.
bool ReadLastRowCodes(sqlite3* db, const LogRowCondition& condition, unsigned set, std::size_t at,
                      LogChartColumns& rows, std::string& error) {
    const LogStatement statement = StatementFor(condition);
    // IDNL takes place 0, which keeps the select list valid when no kind is asked for; the codes
    // therefore start at 1.
    std::string sql = "SELECT IDNL";
    for (int kind = 0; kind < 16; ++kind)
        if (set & (kChartColumnsErrorKind0 << kind)) sql += std::string(", ") + kErrColumns[kind];
    // The charts' counted row: a kind whose first letter is neither "C" nor "X".
    sql += " FROM Log" + statement.Where + (statement.Where.empty() ? " WHERE " : " AND ") +
           "logbj IS NOT NULL AND length(logbj) > 0 AND substr(logbj, 1, 1) NOT IN ('C', 'X') "
           "ORDER BY IDNL DESC LIMIT 1";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return false;
    }
    for (std::size_t i = 0; i < statement.Values.size(); ++i)
        sqlite3_bind_int64(s, static_cast<int>(i + 1), statement.Values[i]);
    // The query sorts downwards with a limit of one, so a single step gives the last counted row.
    // SQLITE_DONE means there is none, which is no error and leaves ErrCodes untouched.
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        int c = 1;
        for (int kind = 0; kind < 16; ++kind)
            if (set & (kChartColumnsErrorKind0 << kind)) {
                auto& column = rows.ErrCodes[static_cast<std::size_t>(kind)];
                // With at = 4 the column gets five entries, four unset and then the code. Rows
                // after the last counted one get no entry, so this column can be shorter than
                // logbj.
                column.assign(at + 1, LogChartColumns::kNoCode);
                column[at] = CodeColumn(s, c++);
            }
    } else if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
    return error.empty();
}

}  // namespace

// Fields that a kind does not use are given as 0. Scope 100 without a node reads the current
// session, as scope 0 does. Another number, such as 3, gives no condition at all, which
// ReadLogChartColumns answers with success and no rows.
std::vector<LogRowCondition> ChartScopeConditions(std::int16_t scope, std::int32_t player, std::int32_t trip,
                                                  std::int32_t session,
                                                  const std::optional<LogRowCondition>& node) {
    using K = LogRowCondition::Kind;
    switch (scope) {
        case 0:
            return {{K::UserTripSession, player, trip, session}};
        case 1:
            return {{K::UserTrip, player, trip, 0}};
        case 2:
            return {{K::User, player, 0, 0}};
        case 4:
            return {{K::All, 0, 0, 0}};
        case 100:
            if (node) return {*node};
            return {{K::UserTripSession, player, trip, session}};
        default:
            return {};
    }
}

bool ReadLogChartColumns(const LogChartRead& read, LogChartColumns& rows, std::string& error) {
    rows.Clear();
    error.clear();
    if (read.Conditions.empty()) return true;
    const QString name = QStringLiteral("ovanta-chart-read-%1").arg(g_connectionNumber.fetch_add(1));
    bool ok = false;
    {
        // db lives in an inner block so that it is destroyed before removeDatabase below; Qt warns
        // that a connection is still in use while a QSqlDatabase object refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QtPath(read.LogFile));
        // Read-only keeps a chart from changing or creating the log. When another connection holds
        // a lock, SQLite retries for up to 2000 milliseconds before it gives up.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!std::filesystem::exists(read.LogFile)) {
            error = "The log " + read.LogFile.string() + " does not exist.";
        } else if (!db.open()) {
            error = "The log " + read.LogFile.string() +
                    " cannot be opened: " + db.lastError().text().toStdString();
        } else {
            const QVariant handle = db.driver()->handle();
            sqlite3* raw = nullptr;
            // The cast is valid only if the variant really holds a sqlite3 pointer, so the type
            // name is compared first; otherwise raw stays null and the read is refused.
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                raw = *static_cast<sqlite3* const*>(handle.constData());
            if (raw == nullptr) {
                error = "The log " + read.LogFile.string() + " cannot be read here.";
            } else {
                ok = true;
                std::vector<std::size_t> ends;  // where each statement's rows end
                for (const LogRowCondition& c : read.Conditions) {
                    if (!ReadStatement(raw, c, read.Columns, rows, error)) {
                        error = "The log " + read.LogFile.string() + " cannot be read: " + error;
                        ok = false;
                        break;
                    }
                    ends.push_back(rows.Rows());
                }
                // Codes wanted at the last counted row only: read there, from its own statement.
                std::size_t last = rows.Rows();
                // Goes backwards from the last row to the first counted one it meets and stops
                // there, whether or not its codes could be read. The test sees last before it is
                // lowered, so three rows start at index 2 and an empty log never enters the loop.
                while (ok && (read.Columns & kChartColumnsErrorsAtLastRow) && last-- > 0) {
                    if (!ChartCountedRow(rows.logbj[last])) continue;
                    // Finds the statement that gave row last, as the first whose end lies above
                    // it. With ends 10, 10 and 25, row 9 belongs to statement 0 and row 10 to
                    // statement 2; the empty statement 1 is passed over.
                    const auto statement = static_cast<std::size_t>(
                        std::upper_bound(ends.begin(), ends.end(), last) - ends.begin());
                    if (!ReadLastRowCodes(raw, read.Conditions[statement], read.Columns, last, rows, error)) {
                        error = "The log " + read.LogFile.string() + " cannot be read: " + error;
                        ok = false;
                    }
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // A read that broke off midway has left some rows behind, and clearing them keeps a partial
    // log from being drawn as a whole one.
    if (!ok) rows.Clear();
    return ok;
}

}  // namespace ovanta
