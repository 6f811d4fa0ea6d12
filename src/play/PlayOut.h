#pragma once

#include <string>

#include "play/DealerErrors.h"
#include "play/HandActions.h"
#include "round/RoundContext.h"
#include "round/SettleResult.h"

namespace ovanta {

// The pace of the play-out (seconds).
struct PlayOutDelays {
    double Dealer = 0.6;
    double Player = 0.5;
    double BetInsure = 5;
};

// The second half of a round: its pace and settlement surroundings (the one pending simulated
// dealer error among them). Lives as long as the table; the table's steps come through the context's host.
struct RoundFlow {
    PlayOutDelays Delays;
    SettleEnvironment Settle;
    double DealerErrorRate = 0;
    bool Tournament = false;  // a tournament is under way (not ordinary play)
    bool RotateDeal = false;
};

enum class PlayOutStop {
    NotInProgress,  // no round under way
    AwaitingUser,   // a user's hand has its buttons; its action re-enters
    Nested,         // a nested play-out (a split or an automatic stand) carried the round on
    RoundOver,      // dealer, settlement and round end have run
    MovedOn,        // a handler inside a wait moved the round on
};

// Carries the round from the hand after CurrentHand through the dealer, the settlement and the
// round end, stopping at the next user hand that needs a decision. Re-entered by each user action
// that finishes a hand. The first call of a round expects CurrentHand = FirstToAct[1] - 1 and
// LastHandToPlay 47.
PlayOutStop PlayOutRound(RoundContext& c, RoundFlow& flow);

// The buttons a user's hand gets when the play-out reaches it; AutoStand: a split ace that takes one
// card stands at once; Draws false: a split ace that may only be resplit keeps Hit, Double and
// Surrender as they were (off).
struct UserButtons {
    ActionButtons Buttons;
    bool AutoStand = false;
    bool Draws = false;
};
UserButtons UserHandButtons(const TableModel& table, int hand, const OptionFlags& options);

// Pays a blackjack at once (the dealer cannot have one): even money, the bonus by the rules in
// force, the " 21 " result.
bool PayBlackjackNow(RoundContext& c, RoundFlow& flow, int hand);

}  // namespace ovanta
