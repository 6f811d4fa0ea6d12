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
        // Hand and opening rows of sessions without a tournament row: the player's own money,
        // never a tournament's chips.
        OwnMoney,
    };

    // Deletes every Log row of one player. False with LastError() on a data base error.
    virtual bool DeleteUserRows(std::int16_t loguser) = 0;
    // Appends a row (its IDNL is ignored); the new key goes to *idnl when given.
    virtual bool AppendRow(const LogRow& row, std::int64_t* idnl = nullptr) = 0;
    virtual std::string LastError() const = 0;

    // A caught dealer error: row idnl gets logerror "C" and logstat "W", and its currentmoney and
    // that of every later hand row of the same player, trip and session rise by increase (doubled
    // units), in one transaction. Checkpoint and tournament rows (logbj "C", "X") keep their money;
    // other players' rows are never touched. False when the row is missing or on an error; a store
    // that keeps no rows corrects nothing.
    virtual bool CorrectDealerError(std::int64_t idnl, std::int64_t increase) {
        (void)idnl;
        (void)increase;
        return false;
    }
    // A dealer error not claimed: row idnl gets logerror "M".
    virtual bool MarkMissedDealerError(std::int64_t idnl) {
        (void)idnl;
        return false;
    }
};

}  // namespace ovanta
