#pragma once

#include <string>

#include "platform/LogDatabase.h"
#include "shell/PlayerStartLog.h"

namespace ovanta {

// The player start's view of the log data base logo.mdb in the data folder.
class PlayerLogDatabase final : public PlayerStartLog {
  public:
    explicit PlayerLogDatabase(LogDatabase& database) : m_database(database) {}

    bool Open(const std::filesystem::path& dataFolder) override;
    bool IsOpen() const override { return m_withoutLog || m_database.IsOpen(); }
    bool LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) override;
    bool HasRows(bool& any) override;
    bool AddTrip(std::int32_t& tripNumber, std::string_view tripName) override;
    bool DeleteUserRows(std::int16_t loguser) override;
    bool AppendRow(const LogRow& row, std::int64_t* idnl = nullptr) override;
    bool CorrectDealerError(std::int64_t idnl, std::int64_t increase) override {
        return !m_withoutLog && m_database.CorrectDealerError(idnl, increase);
    }
    bool MarkMissedDealerError(std::int64_t idnl) override {
        return !m_withoutLog && m_database.MarkMissedDealerError(idnl);
    }
    std::string LastError() const override {
        return m_openError.empty() ? m_database.LastError() : m_openError;
    }
    bool StartNew(const std::filesystem::path& dataFolder, std::string& keptAs) override;
    void PlayWithoutLog() override { m_withoutLog = true; }

  private:
    LogDatabase& m_database;
    // The player chose to play on without the damaged log: rows are dropped, reads find none.
    bool m_withoutLog = false;
    // Why Open refused a file it did not hand to the data base.
    std::string m_openError;
};

}  // namespace ovanta
