#include "shell/PlayerLogDatabase.h"

#include "base/FileLookup.h"

namespace ovanta {

bool PlayerLogDatabase::Open(const std::filesystem::path& dataFolder) {
    return m_database.Open(ResolveFileNoCase(dataFolder, LogDatabase::kFileName));
}

bool PlayerLogDatabase::LastRowOfUser(std::int16_t loguser, RowKind kind, std::optional<LogRow>& found) {
    LogDatabase::RowFilter filter = LogDatabase::RowFilter::AnyRow;
    if (kind == RowKind::NotCheckpoint) filter = LogDatabase::RowFilter::NotCheckpoint;
    if (kind == RowKind::CheckpointOrTournament) filter = LogDatabase::RowFilter::CheckpointOrTournament;
    return m_database.LastRowOfUser(loguser, filter, found);
}

}  // namespace ovanta
