#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "round/RoundHost.h"

namespace ovanta {

class FullRound;

// The tests' one RoundHost. Without a full round it answers like a quiet table: questions from a
// queue, every remark and notice written down, the round's own steps counted and nothing more;
// with Round set, the round's own steps go to it, as the table's host forwards them. A test that
// needs a step to do something else sets its On... override.
class TestRoundHost : public RoundHost {
  public:
    FullRound* Round = nullptr;

    // Per-test overrides of the steps tests steer.
    std::function<void()> OnRunBettingPhase;
    std::function<void()> OnNextBetting;
    std::function<bool()> OnMinimised;
    std::function<MissedErrorReport()> OnTakeMissedDealerError;
    std::function<int(const PickableCards&)> OnPickCard;
    std::function<void(double)> OnWaitForBustOut;
    std::function<int(int hand, bool firstDecision)> OnDecideComputerPlay;
    std::function<void(int slot, const std::string& marks)> OnExposeHeldCards;
    std::function<void()> OnFinishHand;
    std::function<void(DealerPlaceMove)> OnMoveDealerPlaces;
    std::function<void(double seconds)> OnWaitForPlayers;
    std::function<void()> OnStepRound;
    std::function<void()> OnDealBackCountCards;
    std::function<bool()> OnTournamentRunning;  // unset: not running
    std::optional<double> PlayerDelay;          // none: the settings' pace

    // Yes/No answers in turn; when none is left, AnswerWhenEmpty.
    std::deque<bool> Answers;
    bool AnswerWhenEmpty = false;
    bool HelperVisible = false;
    bool HelperSeated = false;  // a helper at the table speaks: "Speak <text>" in Calls

    // What the round asked: one line for each question, message, remark, sound, panel and tip.
    std::vector<std::string> Calls;
    std::vector<std::string> Notices;
    std::vector<std::string> Remarks;  // the helper's
    std::string LastMessage;
    std::vector<int> NoInsuranceChecks;
    std::vector<DealerPlaceMove> PlaceMoves;
    std::vector<std::string> Settled;  // result text and hand, without a full round
    int PlayOuts = 0;                  // play-outs asked for, without a full round
    int BettingRuns = 0;
    int BettingSteps = 0;      // steps run at the betting's end
    int BackCountBatches = 0;  // team play's back-counting
    int ForgottenErrors = 0;
    int TallySaves = 0;
    int ErrorTableWrites = 0;
    ErrorTablesRecord Written;

    // Whether a call's line holds part.
    bool Said(const std::string& part) const;

    void RunBettingPhase() override;
    void PlayOutRound() override;
    MissedErrorReport TakeMissedDealerError() override;
    bool ExposeHeldCards(int slot, const std::string& marks) override;
    void ShowNotice(const std::string& text) override { Notices.push_back(text); }
    void SavePlayer() override {}
    bool CheckNoInsurance(int hand) override;
    bool Minimised() override { return OnMinimised && OnMinimised(); }
    bool SideBetResults() override;
    void PlaceDealerCards() override {}
    void MoveDealerPlaces(DealerPlaceMove move) override;
    BetCheckEnd CheckBetStrategy() override;
    bool CheckOverUnder() override;
    void RefreshDealChecks() override {}
    void HandOverTurn(int, const std::string&) override {}
    void ParkHumanBankroll() override {}
    void WaitForPlayers(double seconds) override;
    void StepRound() override;
    void ArmBettingTimer() override { Calls.push_back("ArmBettingTimer"); }
    bool ShuffleForFreshTable() override {
        Calls.push_back("ShuffleForFreshTable");
        return true;
    }
    void DealBackCountCards() override;
    bool HelperAtTable() const override { return HelperSeated; }
    void HelperSpeak(const std::string& text) override { Calls.push_back("Speak " + text); }
    bool TournamentRunning() override { return OnTournamentRunning && OnTournamentRunning(); }
    std::optional<double> LivePlayerDelay() override { return PlayerDelay; }
    void NoticeIgnoredEdits() override {}
    void PlaceBurnCards(int) override {}
    int PickCard(const PickableCards& left) override { return OnPickCard ? OnPickCard(left) : 0; }
    void ForgetPlayError() override;
    void FinishHand() override;
    bool SplitHand() override;
    bool SettleSurrender(int hand) override;
    void WaitForBustOut(double seconds) override;
    int DecideComputerPlay(int hand, bool firstDecision) override;
    void RoundEnded() override;
    void NextBetting() override;
    std::optional<LogTimestamp> LogClock() override { return std::nullopt; }
    void FillStageFacts(StageFacts&) override {}
    void ContinuePlayOut() override;
    bool SettleHandResult(const std::string& result, int hand) override;
    bool SettleSpecialSevens(int hand) override;
    void ArmStepTimer() override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void ShowMessage(const std::string& text, const std::string& title, bool critical) override;
    void HelperSay(const std::string& text) override;
    bool HelperShown() const override { return HelperVisible; }
    void PlaySoundEffect(std::int16_t effect) override { Calls.push_back("Sound " + std::to_string(effect)); }
    void ColorAdvicePanel(AdvicePanel look) override;
    void SaveDecisionTallies(const PlayCheckTallies&) override { ++TallySaves; }
    void WriteErrorTables(const ErrorTablesRecord& tables) override;
    void SaveCorrectionTipShown() override { Calls.push_back("TipShown"); }
};

}  // namespace ovanta
