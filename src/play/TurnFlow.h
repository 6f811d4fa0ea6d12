#pragma once

#include <string>

#include "play/TurnHandOver.h"
#include "round/RoundContext.h"

namespace ovanta {

// Gives the table to a human seat while turns are taken: its bankroll is shown and the control bar
// has the focus again. The caller shows the returned caption on the hand-over sign.
HandOverResult HandOverTurnAtTable(RoundContext& c, TurnState& turn, int seat, const std::string& text,
                                   const std::string& seatName);
// Takes the table back before the next hand's play or bettor; redraws the bankroll when it moved.
bool ParkHumanBankrollAtTable(RoundContext& c, TurnState& turn);
// After a strategy or settings change the user's bets go back to the bankroll and are redrawn.
Money ReturnUserBetsAtTable(RoundContext& c);

}  // namespace ovanta
