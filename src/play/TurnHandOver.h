#pragma once

#include <string>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// Who holds the table while two or more humans take turns at one screen.
struct TurnState {
    bool HandOverHeld = false;  // a hand-over is in progress (TurnSignShown 0)
    int TurnSeat = 0;
    int TurnInputSeat = 0;  // the seat whose mouse and keys the table accepts
};

struct HandOverResult {
    bool HandedOver = false;  // false: turns are not being taken, nothing changed
    std::string Caption;      // the seat's name, trimmed, then text (" Bet", " Insurance", " Play")
    bool ShowSign = false;    // the sign window, on top, under "Sign" with two or more humans
};

// Gives the table to seat (1..6): its bankroll becomes the shown one. The caller redraws the
// bankroll, shows the caption and the sign, and returns the focus to the control bar.
HandOverResult HandOverTurn(TableModel& table, TurnState& turn, int seat, const std::string& text,
                            const std::string& seatName, const OptionFlags& options);
// Takes the table back: the shown bankroll goes home to its seat. True when the shown bankroll
// changed and the sign is to be hidden; a second call in a row does nothing.
bool ParkHumanBankroll(TableModel& table, TurnState& turn);
// Money a settlement pays straight into the bankroll (a returned tip, a Bust Out payout). While
// two or more humans take turns the table is taken back before the dealer's turn, so the shown
// bankroll is nobody's then: the money goes to the stack of the hand's own seat.
void PayIntoBankroll(TableModel& table, int hand, Money amount);
// After a strategy or settings change every bet of the user's seats goes back to the bankroll
// (all kinds at the first seat, kinds 0..9 at the others). Returns the amount returned.
Money ReturnUserBets(TableModel& table);

}  // namespace ovanta
