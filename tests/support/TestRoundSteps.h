#pragma once

#include <functional>
#include <string>
#include <vector>

#include "round/RoundSteps.h"

namespace ovanta {

// The tests' stand-in for the round's own steps where no full round is made (the deal step, the
// betting phase, the play-out or one hand alone): each step is counted and answers as a round that
// goes on, nothing more. A test that needs a step to do something else sets its On... override.
// Tests with a full round use the round itself (it binds itself as the context's round).
class TestRoundSteps : public RoundSteps {
  public:
    std::function<MissedErrorReport()> OnTakeMissedDealerError;
    std::function<void(double)> OnWaitForBustOut;
    std::function<int(int hand, bool firstDecision)> OnDecideComputerPlay;
    std::function<void(int slot, const std::string& marks)> OnExposeHeldCards;  // marks as MarksOf
    std::function<void()> OnFinishHand;
    std::function<void(double seconds)> OnWaitForPlayers;
    std::function<void()> OnStepRound;
    std::function<void()> OnDealBackCountCards;

    std::vector<int> NoInsuranceChecks;
    std::vector<std::string> Settled;  // result text and hand
    int PlayOuts = 0;                  // play-outs asked for after a hand
    int BettingSteps = 0;              // steps run at the betting's end
    int BackCountBatches = 0;          // team play's back-counting
    int FreshTableShuffles = 0;
    int ForgottenErrors = 0;

    bool PlayOutRound() override { return true; }
    MissedErrorReport TakeMissedDealerError() override;
    bool CheckNoInsurance(int hand) override;
    bool SideBetResults() override { return true; }
    BetCheckEnd CheckBetStrategy() override;
    bool CheckOverUnder() override { return true; }
    void ForgetPlayError() override { ++ForgottenErrors; }
    bool ExposeHeldCards(int slot, HeldCards how) override;
    bool WaitForPlayers(double seconds) override;
    bool StepRound() override;
    bool ShuffleForFreshTable() override {
        ++FreshTableShuffles;
        return true;
    }
    void DealBackCountCards() override;
    bool ContinuePlayOut() override {
        ++PlayOuts;
        return true;
    }
    bool FinishHand() override;
    bool SplitHand() override { return true; }
    bool SettleSurrender(int) override { return true; }
    bool WaitForBustOut(double seconds) override;
    int DecideComputerPlay(int hand, bool firstDecision) override;
    bool SettleHandResult(const std::string& result, int hand) override;
    bool SettleSpecialSevens(int) override { return true; }
    void ArmStepTimer() override {}
    bool RoundEnded() override { return true; }
};

// The held cards' move as a short text ("U" up, "D" down, "UO" tossed) for tests' expectations.
std::string MarksOf(HeldCards how);

}  // namespace ovanta
