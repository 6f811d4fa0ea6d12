#include "support/TestRoundHost.h"

#include "play/FullRound.h"

namespace ovanta {

bool TestRoundHost::Said(const std::string& part) const {
    for (const std::string& c : Calls)
        if (c.find(part) != std::string::npos) return true;
    return false;
}

void TestRoundHost::RunBettingPhase() {
    ++BettingRuns;
    if (OnRunBettingPhase) OnRunBettingPhase();
}

void TestRoundHost::PlayOutRound() {
    if (Round != nullptr) Round->StartPlayOut();
}

MissedErrorReport TestRoundHost::TakeMissedDealerError() {
    if (OnTakeMissedDealerError) return OnTakeMissedDealerError();
    return Round != nullptr ? Round->TakeMissedDealerError() : MissedErrorReport{};
}

bool TestRoundHost::ExposeHeldCards(int slot, const std::string& marks) {
    if (OnExposeHeldCards) OnExposeHeldCards(slot, marks);
    return Round == nullptr || Round->ExposeHeldCards(slot, marks);
}

bool TestRoundHost::CheckNoInsurance(int hand) {
    NoInsuranceChecks.push_back(hand);
    return Round == nullptr || Round->CheckNoInsurance(hand);
}

bool TestRoundHost::SideBetResults() {
    return Round == nullptr || Round->SettleSideBets();
}

void TestRoundHost::MoveDealerPlaces(DealerPlaceMove move) {
    PlaceMoves.push_back(move);
    if (OnMoveDealerPlaces) OnMoveDealerPlaces(move);
}

BetCheckEnd TestRoundHost::CheckBetStrategy() {
    return Round != nullptr ? Round->CheckBetStrategy() : BetCheckEnd::Continue;
}

bool TestRoundHost::CheckOverUnder() {
    return Round == nullptr || Round->CheckOverUnder();
}

void TestRoundHost::ForgetPlayError() {
    ++ForgottenErrors;
    if (Round != nullptr) Round->ForgetPlayError();
}

void TestRoundHost::FinishHand() {
    if (OnFinishHand) OnFinishHand();
    if (Round != nullptr) Round->FinishHand();
}

bool TestRoundHost::SplitHand() {
    return Round == nullptr || Round->SplitHand();
}

bool TestRoundHost::SettleSurrender(int hand) {
    return Round == nullptr || Round->SettleSurrender(hand);
}

void TestRoundHost::WaitForBustOut(double seconds) {
    if (OnWaitForBustOut) OnWaitForBustOut(seconds);
    if (Round != nullptr) Round->WaitForBustOut(seconds);
}

int TestRoundHost::DecideComputerPlay(int hand, bool firstDecision) {
    if (OnDecideComputerPlay) return OnDecideComputerPlay(hand, firstDecision);
    return Round != nullptr ? Round->DecideComputerPlay(hand, firstDecision) : 1;  // stand
}

void TestRoundHost::RoundEnded() {
    if (Round != nullptr) Round->EndRound();
}

void TestRoundHost::NextBetting() {
    if (OnNextBetting) OnNextBetting();
}

void TestRoundHost::ContinuePlayOut() {
    ++PlayOuts;
    if (Round != nullptr) Round->PlayOut();
}

bool TestRoundHost::SettleHandResult(const std::string& result, int hand) {
    Settled.push_back(result + std::to_string(hand));
    return Round == nullptr || Round->SettleHandResult(result, hand);
}

bool TestRoundHost::SettleSpecialSevens(int hand) {
    return Round == nullptr || Round->SettleSpecialSevens(hand);
}

void TestRoundHost::WaitForPlayers(double seconds) {
    if (OnWaitForPlayers) OnWaitForPlayers(seconds);
}

void TestRoundHost::StepRound() {
    ++BettingSteps;
    if (OnStepRound) OnStepRound();
}

void TestRoundHost::DealBackCountCards() {
    ++BackCountBatches;
    if (OnDealBackCountCards) OnDealBackCountCards();
}

void TestRoundHost::ArmStepTimer() {
    if (Round != nullptr) Round->ArmStepTimer();
}

bool TestRoundHost::AskYesNo(const std::string& text, const std::string& title) {
    Calls.push_back("Ask " + title + " " + text);
    if (Answers.empty()) return AnswerWhenEmpty;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
}

void TestRoundHost::ShowMessage(const std::string& text, const std::string& title, bool critical) {
    Calls.push_back("Message " + title + (critical ? " critical " : " ") + text);
    LastMessage = text;
}

void TestRoundHost::HelperSay(const std::string& text) {
    Calls.push_back("Say " + text);
    Remarks.push_back(text);
}

void TestRoundHost::ColorAdvicePanel(AdvicePanel look) {
    Calls.push_back("Panel " + std::to_string(static_cast<int>(look)));
}

void TestRoundHost::WriteErrorTables(const ErrorTablesRecord& tables) {
    ++ErrorTableWrites;
    Written = tables;
}

}  // namespace ovanta
