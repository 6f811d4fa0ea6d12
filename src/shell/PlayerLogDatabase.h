#pragma once

#include "platform/LogDatabase.h"
#include "shell/PlayerStartLog.h"

namespace ovanta {

// The player start's view of the log data base logo.mdb in the data folder.
class PlayerLogDatabase final : public PlayerStartLog {
  public:
    explicit PlayerLogDatabase(LogDatabase& database) : m_database(database) {}

    bool Open(const std::filesystem::path& dataFolder) override;
    bool IsOpen() const override { return m_database.IsOpen(); }
    bool LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) override;
    bool HasRows(bool& any) override { return m_database.HasRows(any); }
    bool AddTrip(std::int32_t& tripNumber, std::string_view tripName) override {
        return m_database.AddTrip(tripNumber, tripName);
    }
    bool DeleteUserRows(std::int16_t loguser) override { return m_database.DeleteUserRows(loguser); }
    bool AppendRow(const LogRow& row, std::int64_t* idnl = nullptr) override {
        return m_database.AppendRow(row, idnl);
    }
    bool CorrectDealerError(std::int64_t idnl, std::int64_t increase) override {
        return m_database.CorrectDealerError(idnl, increase);
    }
    bool MarkMissedDealerError(std::int64_t idnl) override { return m_database.MarkMissedDealerError(idnl); }
    std::string LastError() const override { return m_database.LastError(); }

  private:
    LogDatabase& m_database;
};

}  // namespace ovanta
