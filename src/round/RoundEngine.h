#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/PlayerRecord.h"
#include "round/BetStrategyCheck.h"
#include "round/DealerPlaceMove.h"
#include "round/RoundContext.h"
#include "round/RoundHost.h"
#include "round/ShoeShuffle.h"

namespace ovanta {

// The table's settings a round reads besides the options.
// The shoe's settings live in the round's context (one copy for every card dealt).
struct RoundSettings {
    double BetInsureTime = 10;  // seconds of the insurance window with one human
    Money HandCharge;
    bool Tournament = false;  // TournamentMode not 2
    bool RotateDeal = false;
    bool RotateFirstBet = false;
    bool DealerAtTop = true;
    std::array<int, 2> PeekChances = {100, 100};  // 100 minus the Settings percentage
    int DealerErrorSetting = 0;
    // "Cards in Seat 1 discarded last": every hand leaves the table at its settlement and the round
    // end reports the table's cards itself; off, the round end sweeps the kept hands seat 1 upward.
    bool Seat1DiscardedLast = false;
};

// The user's bet statistics the bookkeeping keeps: the session figures of the player record,
// which the record's owner saves.
using RoundBetStats = PlayerRecord::SessionExtremesGroup;

// Where a deal step ended.
enum class DealOutcome {
    Minimised,
    TournamentGrace,
    PlayerMustBet,
    BetCorrection,
    Refused,
    ShuffledForBetChange,
    MovedOn,
    Dealt,
};

// Drives a round on its context: the step driver, the players' waits and the deal step up to the
// play-out. Owns nothing of the table; everything lives in the context, the table's steps come
// through the context's host.
class RoundEngine {
  public:
    RoundEngine(RoundContext& context, RoundSettings settings);
    ~RoundEngine();
    RoundEngine(const RoundEngine&) = delete;
    RoundEngine& operator=(const RoundEngine&) = delete;

    RoundContext& Context() { return m_c; }
    RoundSettings& Settings() { return m_settings; }
    const RoundSettings& Settings() const { return m_settings; }
    const RoundBetStats& BetStats() const { return *m_stats; }
    RoundBetStats& BetStats() { return *m_stats; }
    // The program keeps the figures in the player's record, so the session's statistics see them.
    void KeepBetStatsIn(RoundBetStats& figures) { m_stats = &figures; }

    // The one entry for a request to go on: resumes a waiting turn-taking betting phase or deals.
    // Requests beyond three nested ones are counted and replayed as deals; one made while the shoe is
    // shuffled between rounds waits for the betting phase after it. False when the round moved on
    // inside or the table was closed.
    [[nodiscard]] bool StepRound();
    // The players act while this waits: held chips stretch it, dropped chips restart it, an
    // answered decision ends it. Time is read from the waits' clock. A time-out of an open insurance window
    // declines for the user. False when the round moved on meanwhile or the table was closed; the
    // table going away only ends the wait early.
    [[nodiscard]] bool WaitForPlayers(double seconds);
    // The deal step: opening, bet checks, bookkeeping, the initial deal, insurance and the peek.
    DealOutcome DealRound();
    // The table opens: a fresh shoe and the betting state. False when the table was closed inside
    // the shuffle's waits.
    bool OpenTable();

    // Parts of the deal step, public for the step tests.
    DealOutcome DealOpening();
    void GatherStakes();
    // False when the round moved on inside the save's failure box.
    [[nodiscard]] bool RoundBookkeeping();
    // The counts and depth the round logs, taken again after a shuffle at the deal: the rows
    // describe the new shoe, not the one before it or the force-shuffle marker.
    void StampDealFacts();
    DealOutcome InitialDeal();
    bool InsuranceAndPeek();
    void ShowTurnMarker(int slot);
    int DealsRun() const { return m_dealsRun; }
    DealOutcome LastOutcome() const { return m_lastOutcome; }

  private:
    void RestoreDealTools();
    void HideDealTools();
    [[nodiscard]] bool Wait(double seconds);  // Delay with the epoch check; false when the round moved on

    RoundContext& m_c;
    RoundSettings m_settings;
    RoundBetStats m_ownStats;
    RoundBetStats* m_stats = &m_ownStats;
    int m_dealsRun = 0;
    DealOutcome m_lastOutcome = DealOutcome::Refused;
};

}  // namespace ovanta
