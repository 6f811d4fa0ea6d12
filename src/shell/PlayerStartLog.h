#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/LogRow.h"
#include "engine/LogStore.h"

namespace ovanta {

// What starting a player needs of the log data base. The data base (LogDatabase) sits in the
// Qt library; the start itself is plain logic over this interface.
class PlayerStartLog : public LogStore {
  public:
    // Opens (creating or upgrading when needed) the log of the data folder; it stays open.
    virtual bool Open(const std::filesystem::path& dataFolder) = 0;
    virtual bool IsOpen() const = 0;
    // found stays empty when the player has no such row; false on a data base error.
    virtual bool LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) = 0;
    virtual bool HasRows(bool& any) = 0;
    // Adds a trip under the first free number above tripNumber and sets tripNumber to it.
    virtual bool AddTrip(std::int32_t& tripNumber, std::string_view tripName) = 0;

    // After a failed Open: keeps the damaged data base aside (its name in `keptAs`) and opens a new
    // one. False with LastError() when either step fails.
    virtual bool StartNew(const std::filesystem::path& dataFolder, std::string& keptAs) {
        (void)dataFolder;
        keptAs.clear();
        return false;
    }
    // After a failed Open: the session is played with nothing logged; the log counts as open.
    virtual void PlayWithoutLog() {}
};

}  // namespace ovanta
