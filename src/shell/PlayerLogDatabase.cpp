#include "shell/PlayerLogDatabase.h"

#include "base/FileLookup.h"

namespace ovanta {

bool PlayerLogDatabase::Open(const std::filesystem::path& dataFolder) {
    return m_database.Open(ResolveFileNoCase(dataFolder, LogDatabase::kFileName));
}

bool PlayerLogDatabase::LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) {
    return m_database.LastRowOfUser(loguser, kind, found);
}

}  // namespace ovanta
