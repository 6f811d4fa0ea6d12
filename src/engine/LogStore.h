#pragma once

#include <cstdint>
#include <string>

#include "engine/LogRow.h"

namespace ovanta {

// What the session start needs of the log data base; the data base implements it, tests fake it.
class LogStore {
  public:
    virtual ~LogStore() = default;

    // Which of a player's rows a last-row look-up wants.
    enum class RowKind {
        AnyRow,
        // Hand and opening rows: logbj neither "C" nor "X" (the bankroll in ordinary play).
        NotCheckpoint,
        // Checkpoint and tournament rows: logbj "C" or "X" (the bankroll in tournament play).
        CheckpointOrTournament,
    };

    // Deletes every Log row of one player. False with LastError() on a data base error.
    virtual bool DeleteUserRows(std::int16_t loguser) = 0;
    // Appends a row (its IDNL is ignored); the new key goes to *idnl when given.
    virtual bool AppendRow(const LogRow& row, std::int64_t* idnl = nullptr) = 0;
    virtual std::string LastError() const = 0;
};

}  // namespace ovanta
