#pragma once

// The round's own steps: the hand-overs between the deal and step driver (src/round) and the hands'
// play (src/play). The full round (FullRound) implements them once; what only the table window can
// do goes through RoundHost instead (see RoundHost.h for where a new step goes).

#include <string>

#include "round/RoundHost.h"

namespace ovanta {

enum class BetCheckEnd;

// What becomes of a hand's held cards (the hand dealt face down).
enum class HeldCards {
    TurnUp,    // turned face up where they lie
    TurnDown,  // turned face down again
    Toss,      // turned up and tossed behind the cards drawn since (kept in place when tossing is off)
};

class RoundSteps {
  public:
    virtual ~RoundSteps() = default;

    // The deal step.
    // The deal's peek hands over to the round's first play-out (ContinuePlayOut carries it on);
    // false: the round moved on meanwhile or the table was closed.
    [[nodiscard]] virtual bool PlayOutRound() = 0;
    // The last round's dealer error not claimed, cleared and its Log row marked; hand 0 when none.
    virtual MissedErrorReport TakeMissedDealerError() = 0;
    // The play checker judges a decision not to insure, at the hand given; false: the round moved
    // on meanwhile.
    [[nodiscard]] virtual bool CheckNoInsurance(int hand) = 0;
    // The side bets decided on the first cards are settled; false: the round moved on meanwhile.
    [[nodiscard]] virtual bool SideBetResults() = 0;
    // The betting-strategy check once the stakes are gathered; EndDealStep stops the deal.
    virtual BetCheckEnd CheckBetStrategy() = 0;
    // The Over/Under decision check once the bets are accepted; false: the round moved on meanwhile.
    [[nodiscard]] virtual bool CheckOverUnder() = 0;
    // Each dealt card forgets the play checker's last error.
    virtual void ForgetPlayError() = 0;
    // A hand's held cards turned up, down or tossed; false: the round moved on meanwhile.
    [[nodiscard]] virtual bool ExposeHeldCards(int slot, HeldCards how) = 0;

    // The step driver, as the betting phase asks for it.
    // The round engine's wait for the players (the user acts meanwhile); false: the round moved on.
    [[nodiscard]] virtual bool WaitForPlayers(double seconds) = 0;
    // The step the user or the step timer asked for during the betting runs at its end; false: the
    // round moved on inside or the table was closed.
    [[nodiscard]] virtual bool StepRound() = 0;
    // Team play moves to a fresh table: the shoe is shuffled; false: the table was given up inside.
    [[nodiscard]] virtual bool ShuffleForFreshTable() = 0;
    // Team play: eight cards face up into the dealer's up-card slot, each counted, none drawn.
    virtual void DealBackCountCards() = 0;

    // The play-out and the hands' play.
    // The play-out goes on after a user's hand and stops at the user's next hand (PlayOutRound
    // starts it once a round); false: the round moved on meanwhile or the table was closed.
    [[nodiscard]] virtual bool ContinuePlayOut() = 0;
    // The stand that ends a hand the play-out finishes itself; it re-enters the play-out. False: the
    // round moved on meanwhile.
    [[nodiscard]] virtual bool FinishHand() = 0;
    // A computer seat presses the Split button of its current hand; false: the round moved on inside.
    [[nodiscard]] virtual bool SplitHand() = 0;
    // The deferred surrender of a hand, after its insurance was settled; false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleSurrender(int hand) = 0;
    // The " Bust Out? " window: the user's stakes arrive while it waits; false: the round moved on.
    [[nodiscard]] virtual bool WaitForBustOut(double seconds) = 0;
    // A tournament computer seat's action (0 hit, 1 stand, 2 double, 3 split).
    virtual int DecideComputerPlay(int hand, bool firstDecision) = 0;
    // One hand settled with a result text (" Bust ", " Surrender "); false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleHandResult(const std::string& result, int hand) = 0;
    // The Special 7's side bet is decided on the hand's first cards; false: the round moved on
    // meanwhile.
    [[nodiscard]] virtual bool SettleSpecialSevens(int hand) = 0;
    // The round's step timer at the insurance window's length goes again (after the Foul claim);
    // the betting window's own timer is the table's (RoundHost::ArmBettingTimer).
    virtual void ArmStepTimer() = 0;
    // The round is over and swept: counted, then the table's next betting (RoundHost::NextBetting).
    // False when the table was closed meanwhile.
    [[nodiscard]] virtual bool RoundEnded() = 0;
};

}  // namespace ovanta
