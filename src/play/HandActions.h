#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"
#include "round/BetsTable.h"
#include "round/OptionFlags.h"

namespace ovanta {

// The action buttons' states as the round sets them (the model's, never read from a control).
struct ActionButtons {
    bool Hit = false;
    bool Stand = false;
    bool Double = false;
    bool Split = false;
    bool Surrender = false;
    friend bool operator==(const ActionButtons&, const ActionButtons&) = default;
};

// The play-correction gate. CheckFirst: run CheckPlay(action, kCountCorrection) and stop when it
// left PlayCorrectionPending set; GoAhead: the action runs (a held action's second press clears it).
enum class GateStep { GoAhead, CheckFirst };
GateStep GatePlayCorrection(const OptionFlags& options, bool& playCorrectionPending);

// The odd-play question (Yes/No, No the default) and when each action asks it.
inline constexpr const char* kOddPlayTitle = "Odd Play?!";
std::string OddPlayQuestion(const std::string& actionName);  // "Hit", "Stand", "Double Down"
bool HitIsOddPlay(int hardTotal, const OptionFlags& options, bool endGamePhase);
bool StandIsOddPlay(int total, const OptionFlags& options);
bool DoubleIsOddPlay(int hardTotal, const OptionFlags& options, bool endGamePhase);

// 21 (15 under Seven and 1/2).
int BustLimit(const OptionFlags& options);
bool IsBust(int total, const OptionFlags& options);

// What the Hit action does after its card.
enum class HitNext {
    HandClosed,  // the card step finished the hand already: nothing more (never finish twice)
    Busted,      // the play-out goes on
    Finish,      // FinishHand
    HitAgain,    // the automatic hit: run Hit again
    Wait,        // the hand waits for the user
};
struct HitState {
    int PlayerTotal = 0;
    int PlayerHardTotal = 0;
    int Cards = 0;  // cards in the hand now
    bool FirstTwoNines = false;
    bool MaySplitNow = false;  // the split rules allow the hand's two cards
    bool EndGamePhase = false;
    bool HandClosedByCardStep = false;
};
struct HitFollowUp {
    HitNext Next = HitNext::Wait;
    bool EnableSplit = false;  // a split hand that has just drawn its second card
};
HitFollowUp AfterHit(const HitState& hand, const OptionFlags& options);

// The card step. Double stays possible after the card only as the options allow (cardsBefore:
// the cards the hand held before it).
bool DoubleAllowedAfterCard(int cardsBefore, const OptionFlags& options);
// How a card goes to the hand: a sideways double card face down unless dealt face up; the user's
// own hand may peek at it for half a second under "Peek at DD card".
enum class CardFace { FaceUp, PeekThenFaceDown, FaceDown };
CardFace PlayerCardFace(bool doubleCardSideways, std::int16_t seatKind, const OptionFlags& options);
// A bust is settled at once, except a sideways double (without Multiple Action), which waits for
// the settlement.
bool BustSettledAtOnce(bool doubleCardSideways, const OptionFlags& options);
// A settled bust loses its stakes at once unless the hand is insured or busted bets remain.
bool BustTakesStakes(Money insuranceStake, const OptionFlags& options);
// Kinds 0, 2, 12, 16, 10 and 14 become 0; the tip (6) goes as well.
void TakeBustStakes(BetsTable& bets, int hand, bool takeStakes);
// Surrender comes back after a card (cards: the hand's cards now).
bool SurrenderAllowedAfterCard(int total, int cards, const OptionFlags& options);
// A human's hand whose places are full is finished by the card step.
bool CardStepFinishesHand(int cards, int handRoom, std::int16_t seatKind);

// FinishHand: held cards go face down on a seat that has not split and an undoubled hand; after the
// play-out a split ace keeps Hit and Double off.
bool HideHeldCardsAtFinish(int seatSplitCount, bool doubleCardSideways);
bool SplitAceTakesOneCard(bool firstCardIsAce, int currentSplitCount, const OptionFlags& options);

// Surrender: the half of the stake the player keeps. 0.25 comes off a half lying exactly 0.25 above
// its nearest whole number (2.50 leaves 1.00, 0.50 leaves 0); one 0.25 below it stays (7.50 leaves
// 3.75).
Money SurrenderKept(Money stake);
// What of it stays on the circle, in half dollars as the chips show it (7.50 leaves 3.50); the rest
// of the kept half (0.25) goes to the bankroll.
Money SurrenderHalf(Money stake);
// Whether the surrender waits for the dealer's hand (Multiple Action, an insured hand, or a late
// surrender while the dealer may still have a blackjack).
struct SurrenderState {
    bool SeatSurrendered = false;
    Money InsuranceStake;
    bool DealerMayHaveBlackjack = false;
    bool SettlementStarted = false;
};
bool SurrenderDeferred(const SurrenderState& state, const OptionFlags& options);

}  // namespace ovanta
