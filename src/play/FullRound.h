#pragma once

#include "play/HandPlay.h"
#include "play/PlayOut.h"
#include "play/TournamentPlay.h"
#include "round/BetStrategyCheck.h"
#include "round/OverUnderCheck.h"
#include "round/RoundContext.h"
#include "round/RoundEngine.h"
#include "round/RoundSteps.h"

namespace ovanta {

// One round from the deal to the next bets, put together in one place: the deal step's peek hands
// over to the play-out, the user's hands are played through HandPlay (the action buttons), the
// dealer plays, every hand is settled with its label, chips and Log row, the table is swept and the
// next betting phase runs. The table window and the headless harness both use it. It is the round's
// own steps (RoundSteps): made on the context, it binds itself as the context's round.
class FullRound final : public RoundSteps {
  public:
    FullRound(RoundContext& context, RoundEngine& engine, PlayCheckRecords records);
    ~FullRound() override;
    FullRound(const FullRound&) = delete;
    FullRound& operator=(const FullRound&) = delete;

    RoundFlow& Flow() { return m_flow; }
    HandPlay& Play() { return m_play; }
    HandPlayState& PlayState() { return m_state; }

    // The deal step's betting-strategy and Over/Under checks: the attached plan (none: an empty
    // one) and the player's settings they read; the helper and the tallies' saving come from the
    // host when the check runs.
    void SetBetPlan(BetPlan& plan) { m_plan = &plan; }
    BetCheckSettings& BetChecks() { return m_betChecks; }
    // How the tournament's computer seats play (read while Flow().Tournament is set).
    TournamentPlaySettings& TournamentSeats() { return m_tournamentSeats; }
    OverUnderSettings& OverUnderChecks() { return m_overUnderChecks; }

    // Goes on with the play-out; a user's hand that needs a decision gets its buttons.
    PlayOutStop PlayOut();
    // Rounds that reached their end (dealer, settlement, sweep).
    long RoundsEnded() const { return m_roundsEnded; }
    // Whether a user's hand waits for a decision now.
    bool AwaitingUser() const { return m_context.Table.UserToPlay && m_context.Table.HandInProgress; }

    // The round's own steps. Those that may wait answer whether the round is still on.
    // The deal step's peek hands over: the error rate is the Settings' value at this deal.
    [[nodiscard]] bool PlayOutRound() override;
    MissedErrorReport TakeMissedDealerError() override;
    [[nodiscard]] bool CheckNoInsurance(int hand) override;
    [[nodiscard]] bool SideBetResults() override;
    // The bet and Over/Under checks read the unit and options the host refreshed just before.
    BetCheckEnd CheckBetStrategy() override;
    [[nodiscard]] bool CheckOverUnder() override;
    void ForgetPlayError() override;
    [[nodiscard]] bool ExposeHeldCards(int slot, HeldCards how) override {
        return m_play.ExposeHeldCards(slot, how);
    }
    [[nodiscard]] bool WaitForPlayers(double seconds) override { return m_engine.WaitForPlayers(seconds); }
    [[nodiscard]] bool StepRound() override { return m_engine.StepRound(); }
    [[nodiscard]] bool ShuffleForFreshTable() override;
    void DealBackCountCards() override;
    [[nodiscard]] bool ContinuePlayOut() override;
    [[nodiscard]] bool FinishHand() override { return m_play.FinishHand(); }
    // A computer seat presses the Split button of its own hand.
    [[nodiscard]] bool SplitHand() override;
    [[nodiscard]] bool SettleSurrender(int hand) override { return m_play.SettleSurrender(hand); }
    [[nodiscard]] bool WaitForBustOut(double seconds) override { return m_engine.WaitForPlayers(seconds); }
    int DecideComputerPlay(int hand, bool firstDecision) override;
    [[nodiscard]] bool SettleHandResult(const std::string& result, int hand) override;
    [[nodiscard]] bool SettleSpecialSevens(int hand) override;
    void ArmStepTimer() override;
    // Counted, the pending surrenders forgotten; the host's next betting follows.
    [[nodiscard]] bool RoundEnded() override;

  private:
    RoundContext& m_context;
    RoundEngine& m_engine;
    PlayCheckTallies& m_tallies;
    BetPlan m_noPlan;
    BetPlan* m_plan = &m_noPlan;
    BetCheckSettings m_betChecks;
    OverUnderSettings m_overUnderChecks;
    TournamentPlaySettings m_tournamentSeats;
    RoundFlow m_flow;
    HandPlayState m_state;
    HandPlay m_play;
    long m_roundsEnded = 0;
};

}  // namespace ovanta
