#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogRow.h"
#include "engine/LogStore.h"
#include "engine/LogTimestamp.h"
#include "platform/LogScopeStatement.h"

class QSqlDatabase;
class QSqlQuery;

namespace ovanta {

// The log of play: an SQLite file in the data folder with the tables Log, Trips and Parms, in
// WAL mode. A missing file, or one whose Parms table is empty, gets the current layout; an older
// layout is upgraded when the file is opened. Every value goes to SQL as a bound parameter.
class LogDatabase final : public LogStore {
  public:
    static constexpr std::string_view kFileName = "logo.mdb";
    static constexpr int kLogSchemaVersion = 4;

    LogDatabase();
    ~LogDatabase() override;
    LogDatabase(const LogDatabase&) = delete;
    LogDatabase& operator=(const LogDatabase&) = delete;

    // Opens or creates the file, switches it to WAL and brings its layout to kLogSchemaVersion.
    // False with a message in LastError() when the file cannot be opened, is no SQLite data base,
    // or the upgrade fails; the data base is then closed.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& Path() const { return m_path; }
    std::string LastError() const override { return m_lastError; }

    // Version of the first Parms row, or nullopt on error.
    std::optional<int> SchemaVersion();

    bool DeleteUserRows(std::int16_t loguser) override;
    bool AppendRow(const LogRow& row, std::int64_t* idnl = nullptr) override;
    // Appends the rows in order in one transaction: all of them or, on an error, none.
    bool AppendRows(const std::vector<LogRow>& rows);

    // Called after rows were written (an open statistics window reads again). The number removes it.
    int AddAppendListener(std::function<void()> listener);
    void RemoveAppendListener(int id);
    // Tells the listeners the log changed; a correction of a row in place calls it too.
    void NotifyAppended();
    bool CorrectDealerError(std::int64_t idnl, std::int64_t increase) override;
    bool MarkMissedDealerError(std::int64_t idnl) override;

    // The player's latest row (highest IDNL) of the kind asked for; found is false when the
    // player has none. False on a data base error.
    bool LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found);
    // Whether the Log table holds any row at all.
    bool HasRows(bool& any);

    // Adds a Trips row under the first number above tripNumber that no trip of any player uses,
    // and sets tripNumber to it. False on a data base error (tripNumber is then unchanged).
    bool AddTrip(std::int32_t& tripNumber, std::string_view tripName);
    // The name of trip idnt, nullopt when there is none or on error.
    std::optional<std::string> TripName(std::int32_t idnt);

    // One session of the log: its counted hands and the date of the last of them by IDNL.
    struct SessionGroup {
        std::int32_t User = 0;
        std::int32_t Trip = 0;
        std::int32_t Session = 0;
        std::int64_t Hands = 0;
        std::optional<LogTimestamp> LastHandDate;
    };
    // Every session of the log, ordered by user, trip and session, in one grouped query.
    bool ReadSessionGroups(std::vector<SessionGroup>& groups);
    // The played hands of a condition: their number, and a page of them in IDNL order.
    bool CountHands(const LogRowCondition& condition, std::int64_t& hands);
    bool ReadHands(const LogRowCondition& condition, std::int64_t offset, std::int64_t limit,
                   std::vector<LogRow>& rows);
    // Deletes the rows of every condition in one transaction: all of them or, on an error, none.
    bool DeleteRows(const std::vector<LogRowCondition>& conditions);

    // Compacts the open file: a compact copy goes to `copy` (an old copy there is removed first),
    // the file is replaced by a complete copy of it written under a temporary name and renamed,
    // and then opened again. On any failure the file stays as it was and open, with LastError().
    bool Compact(const std::filesystem::path& copy);

  private:
    QSqlDatabase Database() const;
    bool PrepareSchema();
    bool CreateMissingTables(QSqlDatabase& db);
    bool RunUpgradeStep(QSqlDatabase& db, int toVersion, const QString& column, const QString& initialValue);
    bool ColumnExists(QSqlDatabase& db, const QString& table, const QString& column, bool& exists);
    bool TableExists(QSqlDatabase& db, const QString& table, bool& exists);
    bool Exec(QSqlQuery& query, const char* what);
    bool ExecSql(QSqlDatabase& db, const QString& sql, const char* what);
    // Sets LastError(): m_failLead, which names the file, and then the problem.
    bool Fail(const QString& problem);

    std::map<int, std::function<void()>> m_appendListeners;
    int m_nextListener = 1;
    QString m_connectionName;
    std::filesystem::path m_path;
    std::string m_lastError;
    std::string m_failLead = "Log data base: ";
};

}  // namespace ovanta
