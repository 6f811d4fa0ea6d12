#pragma once

#include <cstdint>
#include <vector>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

class RandomEngine;
struct TableModel;

// The hand that "First hand face up" shows (single human): the first user seat's hand, or the
// second's when the first has no main bet; 0 when none.
int FirstHandFaceUp(const TableModel& table, const OptionFlags& options);

// Rotate Deal: the next hand to start the deal after `dealRotation`, among hands 6..36 that carry a
// main bet. The search goes round the six seats at most once; with no such hand it returns 6 and
// the deal runs in plain order.
int NextDealRotation(const TableModel& table, int dealRotation);

// The hands of the dealing sweep, in order (every seat's first hand, bet or not): from `start` to
// the last seat, then from seat 1 to the hand before `start`. start 6 is the plain order.
std::vector<int> DealSweep(int seatCount, int start);

// The round's coin flips for "Randomize Hand", drawn once before the deal (right, then left).
struct PeekFlips {
    bool Right = false;
    bool Left = false;
};
PeekFlips DrawPeekFlips(RandomEngine& random);

// One card of the initial deal, in dealing order.
struct DealStep {
    int Slot = 0;  // card slot: hand x 10 + pass
    int Face = 0;  // 1 up, 0 down
    int Hook = 0;  // DealHook step before the card: 0 player, 1 dealer, -1 none (Seven and 1/2)
    bool ShiftedDealerCard = false;  // dealt beside its place, turned into it after the deal
    friend bool operator==(const DealStep&, const DealStep&) = default;
};

struct DealPlanInputs {
    int SeatCount = 7;
    bool DealerAtTop = true;
    bool Tournament = false;
    bool RotateDeal = false;
    int DealRotation = 6;
};

struct DealPlan {
    std::vector<DealStep> Steps;
    int FirstToAct = 6;     // FirstToAct[1]: the sweep's first hand
    int DealRotation = 6;   // advanced under Rotate Deal in a tournament, else unchanged
    int LastSweptHand = 0;  // CurrentHand after the deal
};

// The cards of the initial deal in order, with their faces. Draws from the engine only for
// "Randomize Card", card by card in dealing order; `flips` are the round's "Randomize Hand" flips.
DealPlan PlanInitialDeal(const TableModel& table, const OptionFlags& options, const DealPlanInputs& inputs,
                         PeekFlips flips, RandomEngine& random);

// Whether the dealer takes a hole card (none under Multiple Action, no hole card, Seven and 1/2).
bool DealerHoldsHoleCard(const OptionFlags& options);
// The half-second flash of the hole card. r1 and r2 are the two numbers drawn in every round;
// peekChances are stored as 100 minus the percentage.
bool HoleCardFlash(const OptionFlags& options, int upCard, double r1, double r2, int peekChance0,
                   int peekChance1);
// The up card is shown with the turn animation.
bool UpCardTurnAnimated(const OptionFlags& options);
// A ten up turns the hole card at once ("Dealer Ten up exposes hole card").
bool ExposeHoleCardAtOnce(const OptionFlags& options, int upCard);
// The option 5 burn before a round: not on a shoe that has just burnt its cards.
bool BurnBeforeRound(const OptionFlags& options, int cardsDealt, int burnCards);
// The hand charge of the round: once for every human seat (SeatKinds 1) with a main bet, not in a
// tournament.
Money HandChargeTotal(const TableModel& table, bool tournament, Money handCharge);

}  // namespace ovanta
