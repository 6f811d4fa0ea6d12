/*
 * Decides in two steps how a new session starts. OpenNewSession says whether to ask the player,
 * and PlanNewSession turns the resulting choice into whether to go on and whether to reset the
 * money.
 */
#include "table_input/NewSessionPlan.h"

namespace ovanta {

NewSessionOpening OpenNewSession(const std::string& choice, bool tournament) {
    NewSessionOpening opening;
    if (choice == NewTripChoices::AtStart) {
        // The start-up request becomes a new trip with every flag left off, even in a tournament.
        opening.Choice = NewTripChoices::Trip;
        return opening;
    }
    opening.ClearStatus = true;
    opening.Choice = choice;
    if (tournament) {
        opening.RaiseSessionCounter = true;
    } else {
        opening.ShowDialog = true;
        opening.Choice = NewTripChoices::Asking;
    }
    return opening;
}

NewSessionPlan PlanNewSession(const std::string& choice, bool keepForTrip, bool keepForSession,
                              bool tournament) {
    NewSessionPlan plan;
    if (tournament) {
        // A tournament start is a fresh start whatever was chosen earlier in the run.
        plan.Proceed = true;
        plan.ResetMoney = true;
        return plan;
    }
    if (choice == NewTripChoices::Trip) {
        plan.Proceed = true;
        plan.ResetMoney = !keepForTrip;
    } else if (choice == NewTripChoices::Session) {
        plan.Proceed = true;
        plan.ResetMoney = !keepForSession;
    }
    // An exit or a dialog still open matches neither branch, so the plan stays at not proceeding.
    return plan;
}

NewSessionPlan PlanNewLog2() {
    return {true, true};
}

}  // namespace ovanta
