#include "shell/PlayerLogDatabase.h"

#include <chrono>
#include <system_error>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"

namespace ovanta {

bool PlayerLogDatabase::Open(const std::filesystem::path& dataFolder) {
    m_withoutLog = false;
    m_openError.clear();
    const std::filesystem::path file = ResolveFileNoCase(dataFolder, LogDatabase::kFileName);
    // An empty file would open as a new data base, and the player's money would start over without
    // a word: it is a log that was lost, told and kept as a damaged one is.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec) {
        m_openError = "Cannot use the log data base " + file.string() + ": the file is empty";
        return false;
    }
    return m_database.Open(file);
}

bool PlayerLogDatabase::LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) {
    found.reset();
    return m_withoutLog || m_database.LastRowOfUser(loguser, kind, found);
}

bool PlayerLogDatabase::HasRows(bool& any) {
    any = false;
    return m_withoutLog || m_database.HasRows(any);
}

bool PlayerLogDatabase::AddTrip(std::int32_t& tripNumber, std::string_view tripName) {
    // No trip is made, so the player's record keeps none that the log does not hold.
    return !m_withoutLog && m_database.AddTrip(tripNumber, tripName);
}

bool PlayerLogDatabase::DeleteUserRows(std::int16_t loguser) {
    return m_withoutLog || m_database.DeleteUserRows(loguser);
}

bool PlayerLogDatabase::AppendRow(const LogRow& row, std::int64_t* idnl) {
    if (!m_withoutLog) return m_database.AppendRow(row, idnl);
    if (idnl != nullptr) *idnl = 0;
    return true;
}

bool PlayerLogDatabase::StartNew(const std::filesystem::path& dataFolder, std::string& keptAs) {
    keptAs.clear();
    m_openError.clear();
    m_database.Close();
    const std::filesystem::path file = ResolveFileNoCase(dataFolder, LogDatabase::kFileName);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::string error;
        const std::filesystem::path kept =
            MoveDamagedDataBaseAside(file, std::chrono::system_clock::now(), error);
        if (kept.empty()) return m_database.Open(file);  // its error says why
        keptAs = kept.filename().string();
    }
    m_withoutLog = false;
    return m_database.Open(file);
}

}  // namespace ovanta
