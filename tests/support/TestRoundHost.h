#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "round/RoundHost.h"

namespace ovanta {

// The tests' one RoundHost. It answers like a quiet table: questions from a queue, every remark
// and notice written down, the table's steps counted and nothing more. A test that needs a step to
// do something else sets its On... override. The round's own steps are the full round's, or
// TestRoundSteps's without one.
class TestRoundHost : public RoundHost {
  public:
    // Per-test overrides of the steps tests steer.
    std::function<void()> OnRunBettingPhase;
    std::function<void()> OnNextBetting;
    // Runs where the table would carry out a change held for the hand given back.
    std::function<void()> OnHandGivenBack;
    std::function<bool()> OnMinimised;
    std::function<int(const PickableCards&)> OnPickCard;
    std::function<void(DealerPlaceMove)> OnMoveDealerPlaces;
    std::function<bool()> OnTournamentRunning;  // unset: not running
    // Runs inside every question and message, where the table's handlers would run.
    std::function<void()> OnQuestion;
    // Runs inside every save of the player's files, where a failure box would run its loop.
    std::function<void()> OnSave;
    std::optional<double> PlayerDelay;  // none: the settings' pace

    // Yes/No answers in turn; when none is left, AnswerWhenEmpty.
    std::deque<bool> Answers;
    bool AnswerWhenEmpty = false;
    bool HelperVisible = false;
    bool HelperSeated = false;  // a helper at the table speaks: "Speak <text>" in Calls

    // What the round asked: one line for each question, message, remark, sound, panel and tip.
    std::vector<std::string> Calls;
    std::vector<std::string> Notices;
    std::vector<std::string> Remarks;       // the helper's
    std::vector<std::string> StageReports;  // the betting phase's: "BetsOpened", "BetsClosed"
    std::string LastMessage;
    std::vector<DealerPlaceMove> PlaceMoves;
    int BettingRuns = 0;
    int HandsTaken = 0;
    int HandsGivenBack = 0;
    int TallySaves = 0;
    int ErrorTableWrites = 0;
    ErrorTablesRecord Written;

    // Whether a call's line holds part.
    bool Said(const std::string& part) const;

    void TableOpened() override { Calls.push_back("TableOpened"); }
    void BetsOpened() override { StageReports.push_back("BetsOpened"); }
    void BetsClosed() override { StageReports.push_back("BetsClosed"); }
    void HandTaken() override { ++HandsTaken; }
    bool HandGivenBack() override;
    void RunBettingPhase() override;
    void Saved() {
        if (OnSave) OnSave();
    }
    void ShowNotice(const std::string& text) override;
    void SavePlayer() override { Saved(); }
    bool Minimised() override { return OnMinimised && OnMinimised(); }
    void PlaceDealerCards() override {}
    void MoveDealerPlaces(DealerPlaceMove move) override;
    void RefreshDealChecks() override {}
    void BetsAccepted() override {}
    void OverUnderChecked() override {}
    void HandOverTurn(int, const std::string&) override {}
    void ParkHumanBankroll() override {}
    void ArmBettingTimer() override { Calls.push_back("ArmBettingTimer"); }
    bool HelperAtTable() const override { return HelperSeated; }
    void HelperSpeak(const std::string& text) override { Calls.push_back("Speak " + text); }
    void HelperIdle() override {}
    bool TournamentRunning() override { return OnTournamentRunning && OnTournamentRunning(); }
    std::optional<double> LivePlayerDelay() override { return PlayerDelay; }
    void NoticeIgnoredEdits() override { Saved(); }
    void PlaceBurnCards(int) override {}
    int PickCard(const PickableCards& left) override { return OnPickCard ? OnPickCard(left) : 0; }
    void NextBetting() override;
    std::optional<LogTimestamp> LogClock() override { return std::nullopt; }
    void FillStageFacts(StageFacts&) override {}
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void ShowMessage(const std::string& text, const std::string& title, bool critical) override;
    void HelperSay(const std::string& text) override;
    bool HelperShown() const override { return HelperVisible; }
    void PlaySoundEffect(std::int16_t effect) override { Calls.push_back("Sound " + std::to_string(effect)); }
    void ColorAdvicePanel(AdvicePanel look) override;
    void SaveDecisionTallies(const PlayCheckTallies&) override {
        ++TallySaves;
        Saved();
    }
    void WriteErrorTables(const ErrorTablesRecord& tables) override;
    void SaveCorrectionTipShown() override {
        Calls.push_back("TipShown");
        Saved();
    }
};

}  // namespace ovanta
