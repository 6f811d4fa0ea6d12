#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ErrorTablesRecord.h"
#include "engine/PlayCheckTallies.h"
#include "play/FullRound.h"
#include "round/BettingPhase.h"
#include "support/RoundHarness.h"

namespace ovanta {

// Full rounds without a window: the round harness with the one composition of a round the table
// uses (it takes the round's own steps); the harness's host answers every question Yes (a user who
// plays on). The betting phase seats and bets for the computer players; the user's seat bets what
// the test says and each of the user's hands is played through the hand actions.
class FullRoundHarness : public RoundHarness {
  public:
    explicit FullRoundHarness(std::uint64_t seed = 1, int decks = 6);

    // The player's options as the round reads them (after the test changed Player).
    void ApplyPlayerOptions();
    // Loads the player's strategy (USP + Player.PlayStrategyNumber) from a folder holding it.
    bool LoadStrategy(const std::filesystem::path& folder, std::string& message);

    // The user's seat: what lies on its spots goes back to the bankroll, then the main bet goes
    // down. The seat must have been seated with SeatUser.
    void BetAgain(int seat, Money bet);
    // The user's money: the bankroll and everything on the user's spots.
    Money UserMoney() const;

    // One round: the deal step (the betting ran at the end of the last round), then the user's
    // decisions until the round is over. Decide gives the action for the hand waiting (kActionHit..
    // kActionSurrender); unset: the strategy's play ("play for me").
    DealOutcome PlayRound();
    std::function<std::int16_t()> Decide;

    PlayCheckTallies Tallies;
    ErrorTablesRecord ErrorTables;
    PlayCheckState CheckState;
    FullRound Round;
    BettingSettings Betting;
    long Decisions = 0;
    long StuckDecisions = 0;  // an action that did nothing (the harness stood instead)
    std::string LastStuck;    // the last such action, for the failure message
};

}  // namespace ovanta
