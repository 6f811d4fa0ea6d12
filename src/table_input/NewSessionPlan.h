#pragma once

#include <string>

namespace ovanta {

// NewTripChoice: "" the New Trip/Session dialog was left with Exit (or never answered), "0" a
// new trip, "1" a new session, "x" the dialog is open, "FF" the start-up asks for a new session
// without the dialog.
namespace NewTripChoices {
inline const std::string Exit;
inline const std::string Trip = "0";
inline const std::string Session = "1";
inline const std::string Asking = "x";
inline const std::string AtStart = "FF";
}  // namespace NewTripChoices

// The first step of a new session: whether the dialog is shown and the counter raised.
struct NewSessionOpening {
    bool ClearStatus = false;
    bool ShowDialog = false;           // frmNewTrip, in ordinary play
    bool RaiseSessionCounter = false;  // in a tournament, before the session log counts it
    std::string Choice;                // NewTripChoice while or without the dialog
};
NewSessionOpening OpenNewSession(const std::string& choice, bool tournament);

// After the choice: whether the session goes on, and whether the money goes back to the starting
// money. A tournament always runs the whole new session and always resets the money.
struct NewSessionPlan {
    bool Proceed = false;
    bool ResetMoney = false;
};
NewSessionPlan PlanNewSession(const std::string& choice, bool keepForTrip, bool keepForSession,
                              bool tournament);

// NewLog2, after log rows were deleted: always on, always a money reset, no Log row.
NewSessionPlan PlanNewLog2();

}  // namespace ovanta
