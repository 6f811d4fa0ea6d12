/*
 * Counts or lists steps of the round, runs the test's override and returns a result. Only the
 * missed dealer error and the computer's play take their result from an override; the other
 * overrides return nothing, so they can act within a step but not change its answer.
 */
#include "support/TestRoundSteps.h"

#include "round/BetStrategyCheck.h"

namespace ovanta {

std::string MarksOf(HeldCards how) {
    switch (how) {
        case HeldCards::TurnUp:
            return "U";
        case HeldCards::TurnDown:
            return "D";
        case HeldCards::Toss:
            return "UO";
    }
    return {};
}

MissedErrorReport TestRoundSteps::TakeMissedDealerError() {
    return OnTakeMissedDealerError ? OnTakeMissedDealerError() : MissedErrorReport{};
}

bool TestRoundSteps::CheckNoInsurance(int hand) {
    // RoundHarness exposes this same vector by reference, so tests read the hands there in the
    // order checked.
    NoInsuranceChecks.push_back(hand);
    return true;
}

BetCheckEnd TestRoundSteps::CheckBetStrategy() {
    return BetCheckEnd::Continue;
}

bool TestRoundSteps::ExposeHeldCards(int slot, HeldCards how) {
    // The override gets the marks as text, not the enum: a toss arrives as "UO".
    if (OnExposeHeldCards) OnExposeHeldCards(slot, MarksOf(how));
    return true;
}

bool TestRoundSteps::WaitForPlayers(double seconds) {
    if (OnWaitForPlayers) OnWaitForPlayers(seconds);
    return true;
}

bool TestRoundSteps::StepRound() {
    // Counted first, so an override reads 1 during the first step.
    ++BettingSteps;
    if (OnStepRound) OnStepRound();
    return true;
}

void TestRoundSteps::DealBackCountCards() {
    ++BackCountBatches;
    if (OnDealBackCountCards) OnDealBackCountCards();
}

bool TestRoundSteps::FinishHand() {
    if (OnFinishHand) OnFinishHand();
    return true;
}

bool TestRoundSteps::WaitForBustOut(double seconds) {
    if (OnWaitForBustOut) OnWaitForBustOut(seconds);
    return true;
}

int TestRoundSteps::DecideComputerPlay(int hand, bool firstDecision) {
    return OnDecideComputerPlay ? OnDecideComputerPlay(hand, firstDecision) : 1;  // stand
}

bool TestRoundSteps::SettleHandResult(const std::string& result, int hand) {
    // Result and hand are joined without a separator: "Win" for hand 3 is listed as "Win3".
    Settled.push_back(result + std::to_string(hand));
    return true;
}

}  // namespace ovanta
