#pragma once

#include <functional>

#include "play/HandPlay.h"
#include "play/PlayOut.h"
#include "play/TournamentPlay.h"
#include "round/BetStrategyCheck.h"
#include "round/OverUnderCheck.h"
#include "round/RoundContext.h"
#include "round/RoundEngine.h"

namespace ovanta {

// One round from the deal to the next bets, put together in one place: the deal step's peek hands
// over to the play-out, the user's hands are played through HandPlay (the action buttons), the
// dealer plays, every hand is settled with its label, chips and Log row, the table is swept and the
// next betting phase runs. The table window and the headless harness both use it.
class FullRound {
  public:
    FullRound(RoundContext& context, RoundEngine& engine, HandPlayHost& host, PlayCheckRecords records);
    ~FullRound();
    FullRound(const FullRound&) = delete;
    FullRound& operator=(const FullRound&) = delete;

    RoundFlow& Flow() { return m_flow; }
    HandPlay& Play() { return m_play; }
    HandPlayState& PlayState() { return m_state; }

    // Runs after the sweep: the next round's betting phase (the owner's, with its settings).
    void SetNextBetting(std::function<void()> betting) { m_nextBetting = std::move(betting); }
    // A modal notice (the Log's write failure, the 21 Madness bonus, a missed dealer error).
    void SetShowMessage(std::function<void(const std::string&)> show);

    // The deal step's betting-strategy and Over/Under checks: the attached plan (none: an empty
    // one) and the player's settings they read; the helper and the tallies' saving come from the
    // host when the check runs.
    void SetBetPlan(BetPlan& plan) { m_plan = &plan; }
    // Runs at each deal before the bet and Over/Under checks, so they read the unit and options in
    // force (a betting dialog may have changed them since the last round).
    void SetRefreshDealChecks(std::function<void()> refresh) { m_refreshDealChecks = std::move(refresh); }
    BetCheckHooks& BetChecks() { return m_betChecks; }
    // How the tournament's computer seats play (read while Flow().Tournament is set).
    TournamentPlaySettings& TournamentSeats() { return m_tournamentSeats; }
    OverUnderHooks& OverUnderChecks() { return m_overUnderChecks; }

    // Goes on with the play-out; a user's hand that needs a decision gets its buttons.
    PlayOutStop PlayOut();
    // Rounds that reached their end (dealer, settlement, sweep).
    long RoundsEnded() const { return m_roundsEnded; }
    // Whether a user's hand waits for a decision now.
    bool AwaitingUser() const { return m_context.Table.UserToPlay && m_context.Table.HandInProgress; }

  private:
    RoundContext& m_context;
    RoundEngine& m_engine;
    HandPlayHost& m_host;
    PlayCheckTallies& m_tallies;
    BetPlan m_noPlan;
    BetPlan* m_plan = &m_noPlan;
    BetCheckHooks m_betChecks;
    OverUnderHooks m_overUnderChecks;
    TournamentPlaySettings m_tournamentSeats;
    RoundFlow m_flow;
    HandPlayState m_state;
    HandPlay m_play;
    std::function<void()> m_nextBetting;
    std::function<void(const std::string&)> m_showMessage;
    std::function<void()> m_refreshDealChecks;
    long m_roundsEnded = 0;
};

}  // namespace ovanta
