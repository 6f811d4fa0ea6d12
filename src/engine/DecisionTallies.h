#pragma once

#include "engine/PlayCheckTallies.h"
#include "engine/PlayerFile.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The checker's tallies into the record's DecisionTallies (categories 0..15 only; 16..20 keep
// their values) and its four totals.
void CopyDecisionTallies(const PlayCheckTallies& tallies, PlayerRecord& record);

// The working copies the start-up takes from the record: categories 0..15 and the four totals.
PlayCheckTallies LoadDecisionTallies(const PlayerRecord& record);

// Copies the tallies and saves the player, so that they carry over into the next run.
PlayerFileStatus SaveDecisionTallies(const PlayCheckTallies& tallies, PlayerRecord& record, PlayerFile& file,
                                     int playerNumber);

}  // namespace ovanta
