#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/LogRow.h"
#include "engine/LogStore.h"
#include "engine/LogTimestamp.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

struct SessionStartResult {
    bool Ok = true;
    // A checkpoint row opened the session: the caller clears the pending simulated dealer error.
    bool CheckpointWritten = false;
    std::string Message;  // why it failed
};

// The checkpoint row that opens session `session` of the player. Its money is the starting money,
// or in ordinary play the money the session opens with when the table gives it (a kept bankroll).
LogRow SessionCheckpointRow(const PlayerRecord& record, std::int16_t playerNumber, std::int32_t session,
                            const LogTimestamp& today, std::optional<Money> opening = {});

// The checkpoint row of a program start (option 101): the player, its session and trip, the casino
// and the date with the time of day; every other column keeps the table's default.
LogRow StartupCheckpointRow(const PlayerRecord& record, std::int16_t playerNumber, const LogTimestamp& now);

// Rounds, bet sum, top bet, low bet, bankroll high, bankroll low, bankroll sum back to
// 0, 0, 0, none, 0, none, 0.
void ResetSessionExtremes(PlayerRecord& record);

// The round end's bankroll figures: the net bankroll of the round's last row (doubled units),
// halved to a whole number (halves to even), added to the sum and kept when a new high or low.
// Every round the deal counts folds one bankroll, so that the average lies between low and high.
void FoldRoundEndBankroll(PlayerRecord::SessionExtremesGroup& figures, std::int64_t roundEndBankroll);
inline void FoldRoundEndBankroll(PlayerRecord& record, std::int64_t roundEndBankroll) {
    FoldRoundEndBankroll(record.SessionExtremes, roundEndBankroll);
}

// Opens a new logged session. With logging on (option 101) it deletes the player's earlier rows
// when option 115 asks for it, writes the checkpoint row and counts the session in
// SessionCounter; in every case it resets the session figures. The record is not saved here.
// On a data base error nothing in the record changes and Ok is false.
SessionStartResult StartSessionLog(PlayerRecord& record, int playerNumber, const LogTimestamp& today,
                                   LogStore& log, std::optional<Money> opening = {});

}  // namespace ovanta
