/*
 * Turns a scope choice into row conditions, reads the matching log rows straight from SQLite and
 * totals them. ScopeConditions builds the conditions; ReadStatsLog passes them to ReadStatsRows,
 * which opens a connection and has ReadStatement run one SELECT per condition. The cancel flag is
 * polled between rows and between statements. A cancelled read still counts as a success with
 * partial rows, so a caller has to check the flag before using them.
 */
#include "stats/StatsRead.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <atomic>

#include "base/Rounding.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

// ReadStatement reads these columns by position, 0 for currentmoney up to 19 for Hands, so a
// change here needs the same change there. The condition's text is appended directly after "Log"
// and must bring its own separator.
constexpr const char* kColumns =
    "SELECT currentmoney, tips, logmarkers, logbet, logoverunder, trip, logsession, loguser, "
    "logcounttrue_before, logcountwhole, loghand, logdepth, logdecks, logbj, logins, logsidebet, logdd, "
    "logstat, "
    "logsplit, Hands FROM Log";

// Qt connection names are shared by the whole process, and adding a name already in use replaces
// that connection. The counter gives each read its own name, atomically because reads may run on
// several threads.
std::atomic<int> g_connectionNumber{0};

// NULL and empty text both become '\0'; of longer text only the first byte is kept.
char TextColumn(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    if (text == nullptr || text[0] == '\0') return '\0';
    return static_cast<char>(text[0]);
}

// Fetched as 64 bits and then passed through ClampTo16, not cast, so a large stored value does not
// wrap. SQLite returns 0 for NULL.
std::int16_t Int16Column(sqlite3_stmt* s, int column) {
    return ClampTo16(sqlite3_column_int64(s, column));
}

std::int32_t Int32Column(sqlite3_stmt* s, int column) {
    return ClampTo32(sqlite3_column_int64(s, column));
}

// Appends the rows of one condition to rows. Success is judged by error being empty at the end, so
// the caller must pass it in empty.
bool ReadStatement(sqlite3* db, const LogRowCondition& condition, const std::atomic<bool>& cancelled,
                   StatsQueryRows& rows, std::string& error) {
    const LogStatement statement = StatementFor(condition);
    const std::string sql = std::string(kColumns) + statement.Where + " ORDER BY IDNL";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        // The message is copied before finalize, as a later call on the connection may replace it.
        error = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return false;
    }
    // SQLite numbers parameters from 1: Values[0] binds to parameter 1.
    for (std::size_t i = 0; i < statement.Values.size(); ++i)
        sqlite3_bind_int64(s, static_cast<int>(i + 1), statement.Values[i]);
    // Starts as SQLITE_ROW so that a cancel before the first step is not taken for an error below.
    int rc = SQLITE_ROW;
    while (!cancelled.load(std::memory_order_relaxed) && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        StatsRow& r = rows.emplace_back();
        r.currentmoney = Int32Column(s, 0);
        r.tips = Int32Column(s, 1);
        r.logmarkers = Int32Column(s, 2);
        r.logbet = Int32Column(s, 3);
        r.logoverunder = Int32Column(s, 4);
        r.trip = Int32Column(s, 5);
        r.logsession = Int32Column(s, 6);
        r.loguser = Int16Column(s, 7);
        r.logcounttrue_before = Int16Column(s, 8);
        r.logcountwhole = Int16Column(s, 9);
        r.loghand = Int16Column(s, 10);
        r.logdepth = Int16Column(s, 11);
        r.logdecks = Int16Column(s, 12);
        r.logbj = TextColumn(s, 13);
        r.logins = TextColumn(s, 14);
        r.logsidebet = TextColumn(s, 15);
        r.logdd = TextColumn(s, 16);
        r.logstat = TextColumn(s, 17);
        r.logsplit = TextColumn(s, 18);
        // The text is fetched before its byte count, so the count belongs to the UTF-8 form. The
        // pointer lasts only until the next step, which is enough because SetHands copies single
        // characters. NULL keeps the row's defaults.
        const auto* hands = reinterpret_cast<const char*>(sqlite3_column_text(s, 19));
        if (hands != nullptr)
            r.SetHands(std::string_view(hands, static_cast<std::size_t>(sqlite3_column_bytes(s, 19))));
    }
    // SQLITE_DONE is the normal end and SQLITE_ROW means the loop was cancelled; any other code is
    // a failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return error.empty();
}

}  // namespace

// An unlisted scope such as 3 gives no conditions, which ReadStatsRows accepts as a successful
// read of nothing.
std::vector<LogRowCondition> ScopeConditions(std::int16_t scope, std::int32_t player, std::int32_t trip,
                                             std::int32_t session, const std::vector<LogNodeKey>& nodes) {
    using K = LogRowCondition::Kind;
    const LogRowCondition current{K::UserTripSession, player, trip, session};
    switch (scope) {
        case 0:
            return {current};
        case 1:
            return {{K::UserTrip, player, trip, 0}};
        case 2:
            return {{K::User, player, 0, 0}};
        case 4:
            return {{K::All, 0, 0, 0}};
        case 100: {
            if (nodes.empty()) return {current};
            std::vector<LogRowCondition> conditions;
            // Each node gives one condition, in node order; overlapping nodes are not merged.
            for (const LogNodeKey& n : nodes) {
                switch (n.Level) {
                    case LogNodeKey::Kind::User:
                        conditions.push_back({K::User, n.User, 0, 0});
                        break;
                    // A node that names its user takes that user's rows alone.
                    case LogNodeKey::Kind::Trip:
                        conditions.push_back(n.User != 0 ? LogRowCondition{K::UserTrip, n.User, n.Trip, 0}
                                                         : LogRowCondition{K::Trip, 0, n.Trip, 0});
                        break;
                    case LogNodeKey::Kind::Session:
                        conditions.push_back(
                            n.User != 0 ? LogRowCondition{K::UserTripSession, n.User, n.Trip, n.Session}
                                        : LogRowCondition{K::TripSession, 0, n.Trip, n.Session});
                        break;
                }
            }
            return conditions;
        }
        default:
            return {};
    }
}

// On a full read queries[i] holds the rows of conditions[i]. After a cancel the list may be
// shorter and its last entry incomplete; after a failure it is empty.
bool ReadStatsRows(const std::filesystem::path& file, const std::vector<LogRowCondition>& conditions,
                   const std::atomic<bool>& cancelled, std::vector<StatsQueryRows>& queries,
                   std::string& error) {
    queries.clear();
    if (conditions.empty()) return true;
    const QString name = QStringLiteral("ovanta-stats-read-%1").arg(g_connectionNumber.fetch_add(1));
    bool ok = false;
    {
        // The inner block destroys db before removeDatabase runs, since Qt warns about a
        // connection still in use. The connection is also created here because Qt ties it to the
        // thread that made it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QtPath(file));
        // Read-only, beside the table's own connection: WAL lets it read while the table writes.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!std::filesystem::exists(file)) {
            error = "The log " + file.string() + " does not exist.";
        } else if (!db.open()) {
            error = "The log " + file.string() + " cannot be opened: " + db.lastError().text().toStdString();
        } else {
            // The driver hands out its sqlite3 pointer inside a QVariant. The type name is checked
            // before the cast, and constData points at the stored pointer, hence the extra
            // dereference.
            const QVariant handle = db.driver()->handle();
            sqlite3* raw = nullptr;
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                raw = *static_cast<sqlite3* const*>(handle.constData());
            if (raw == nullptr) {
                error = "The log " + file.string() + " cannot be read here.";
            } else {
                ok = true;
                for (const LogRowCondition& c : conditions) {
                    StatsQueryRows& rows = queries.emplace_back();
                    if (!ReadStatement(raw, c, cancelled, rows, error)) {
                        error = "The log " + file.string() + " cannot be read: " + error;
                        ok = false;
                        break;
                    }
                    // ReadStatement returns true when cancelled, so the loop needs its own test to
                    // skip the remaining conditions; ok stays true.
                    if (cancelled.load()) break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok) queries.clear();
    return ok;
}

StatsReadResult ReadStatsLog(const StatsReadRequest& request, const std::atomic<bool>& cancelled) {
    StatsReadResult result;
    std::vector<StatsQueryRows> queries;
    if (!ReadStatsRows(request.LogFile, request.Conditions, cancelled, queries, result.Error)) {
        // A failed read still gets totals, computed from no rows with the carried values; Error
        // tells it apart from an empty log.
        result.Totals = RunStatsQuery({}, request.Carry, request.SeatOption);
        return result;
    }
    // Tested before totalling, because partial rows would look like a smaller log.
    if (cancelled.load()) {
        result.Cancelled = true;
        return result;
    }
    result.Totals = RunStatsQuery(queries, request.Carry, request.SeatOption);
    return result;
}

}  // namespace ovanta
