/*
 * Loads the log's rows from an SQLite file into plain structs for the statistics walk. A missing
 * file is reported before a connection is made; after that one forward-only query fills the vector
 * by column position. Whenever false is returned, the vector is empty and the error text is set.
 */
#include "stats/DiyRead.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "base/Rounding.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

// Qt keys connections by name, and adding a name twice replaces the earlier connection. The
// counter gives each call its own name, and being atomic it does so across threads too.
std::atomic<int> g_connection{0};

// NULL and empty text both give nullopt. A non-ASCII first character becomes '?', which is present
// but matches none of the expected letters.
std::optional<char> Letter(const QVariant& v) {
    const QString text = v.toString();
    if (v.isNull() || text.isEmpty()) return std::nullopt;
    const char16_t c = text.at(0).unicode();
    return c < 128 ? static_cast<char>(c) : '?';
}

}  // namespace

bool ReadDiyRows(const std::filesystem::path& logFile, std::vector<DiyLogRow>& rows, std::string& error) {
    rows.clear();
    if (!std::filesystem::exists(logFile)) {
        error = "The log " + logFile.string() + " does not exist.";
        return false;
    }
    const QString name = QStringLiteral("ovanta-diy-read-%1").arg(g_connection.fetch_add(1));
    bool ok = false;
    {
        // The inner scope destroys the query and the handle before removeDatabase, which must not
        // run while a connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QtPath(logFile));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            error =
                "The log " + logFile.string() + " cannot be opened: " + db.lastError().text().toStdString();
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral(
                    "SELECT logbj, currentmoney, logmarkers, tips, logbet, logoverunder, logdd, "
                    "logins, logsidebet, logstat, logcasnam FROM Log ORDER BY IDNL"))) {
                error = "The log " + logFile.string() +
                        " cannot be read: " + query.lastError().text().toStdString();
            } else {
                while (query.next()) {
                    DiyLogRow& r = rows.emplace_back();
                    // The value indexes follow the order of the SELECT list, so a change to one
                    // needs the same change in the other.
                    r.logbj = Letter(query.value(0));
                    r.currentmoney = query.value(1).toLongLong();
                    r.logmarkers = query.value(2).toLongLong();
                    r.tips = query.value(3).toLongLong();
                    r.logbet = query.value(4).toLongLong();
                    r.logoverunder = query.value(5).toLongLong();
                    r.logdd = Letter(query.value(6));
                    r.logins = Letter(query.value(7));
                    r.logsidebet = Letter(query.value(8));
                    r.logstat = Letter(query.value(9));
                    r.logcasnam = ClampTo16(query.value(10).toLongLong());
                }
                ok = true;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok) rows.clear();
    return ok;
}

}  // namespace ovanta
