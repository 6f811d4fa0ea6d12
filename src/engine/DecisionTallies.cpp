/*
 * Moves the play checker's tallies between their two-dimensional working form and the flat array
 * in the player record, in both directions, and can save the record afterwards.
 */
#include "engine/DecisionTallies.h"

namespace ovanta {

void CopyDecisionTallies(const PlayCheckTallies& tallies, PlayerRecord& record) {
    for (int category = 0; category < 16; ++category)
        for (int kind = 0; kind < 2; ++kind)
            record.DecisionTallies.Categories[PlayerRecord::TallyIndex(category, kind)] =
                tallies.SessionTallies[static_cast<std::size_t>(category)][static_cast<std::size_t>(kind)];
    record.DecisionTallies.Totals = tallies.SessionTotals;
}

PlayCheckTallies LoadDecisionTallies(const PlayerRecord& record) {
    // Entries outside the sixteen copied categories keep the defaults of a new PlayCheckTallies.
    PlayCheckTallies tallies;
    for (int category = 0; category < 16; ++category)
        for (int kind = 0; kind < 2; ++kind)
            tallies.SessionTallies[static_cast<std::size_t>(category)][static_cast<std::size_t>(kind)] =
                record.DecisionTallies.Categories[PlayerRecord::TallyIndex(category, kind)];
    tallies.SessionTotals = record.DecisionTallies.Totals;
    return tallies;
}

// The record in memory is updated before the write, so it holds the new tallies even when the
// returned status reports a failure.
PlayerFileStatus SaveDecisionTallies(const PlayCheckTallies& tallies, PlayerRecord& record, PlayerFile& file,
                                     int playerNumber) {
    CopyDecisionTallies(tallies, record);
    return SavePlayer(file, record, playerNumber);
}

}  // namespace ovanta
