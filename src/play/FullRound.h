#pragma once

#include <functional>

#include "play/HandPlay.h"
#include "play/PlayOut.h"
#include "round/RoundContext.h"
#include "round/RoundEngine.h"

namespace ovanta {

// One round from the deal to the next bets, put together in one place: the deal step's peek hands
// over to the play-out, the user's hands are played through HandPlay (the action buttons), the
// dealer plays, every hand is settled with its label, chips and Log row, the table is swept and the
// next betting phase runs. The table window and the headless harness both use it.
//
// Left for later work: the tournament's computer play (PlayOutHooks::DecideComputerPlay).
class FullRound {
  public:
    FullRound(RoundContext& context, RoundEngine& engine, HandPlayHost& host, PlayCheckRecords records);
    FullRound(const FullRound&) = delete;
    FullRound& operator=(const FullRound&) = delete;

    RoundFlow& Flow() { return m_flow; }
    HandPlay& Play() { return m_play; }
    HandPlayState& PlayState() { return m_state; }

    // Runs after the sweep: the next round's betting phase (the owner's, with its settings).
    void SetNextBetting(std::function<void()> betting) { m_nextBetting = std::move(betting); }
    // A modal notice (the Log's write failure, the 21 Madness bonus, a missed dealer error).
    void SetShowMessage(std::function<void(const std::string&)> show);

    // Goes on with the play-out; a user's hand that needs a decision gets its buttons.
    PlayOutStop PlayOut();
    // Rounds that reached their end (dealer, settlement, sweep).
    long RoundsEnded() const { return m_roundsEnded; }
    // Whether a user's hand waits for a decision now.
    bool AwaitingUser() const { return m_context.Table.UserToPlay && m_context.Table.HandInProgress; }

  private:
    RoundContext& m_context;
    RoundEngine& m_engine;
    RoundFlow m_flow;
    HandPlayState m_state;
    HandPlay m_play;
    std::function<void()> m_nextBetting;
    std::function<void(const std::string&)> m_showMessage;
    long m_roundsEnded = 0;
};

}  // namespace ovanta
