/*
 * Plans the initial deal and answers questions about the dealer's cards, the burn and the hand
 * charge, without changing the table. PlanInitialDeal picks the starting hand, lists the hands
 * through DealSweep, then makes up to two passes, adding the player cards of each pass before the
 * dealer's. Random numbers come from the caller's engine, so moving a draw changes the faces that
 * later draws give.
 */
#include "round/DealOrder.h"

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {
bool HasMainBet(const TableModel& table, int hand) {
    return hand > 0 && table.Bets(2, hand) > Money();
}

// A hand outside the table gives 0, so the peek rules can ask about a neighbouring seat.
int SeatKindAt(const TableModel& table, int hand) {
    return hand >= 0 && hand < static_cast<int>(table.SeatKinds.size())
               ? table.SeatKinds[static_cast<std::size_t>(hand)]
               : 0;
}

// Under face-down dealing a card starts down, and a peek rule may turn it up when the next seat is
// human and its own is not. Randomize Hand overrides Randomize Card, yet the Randomize Card number
// is still drawn.
int PlayerFace(const TableModel& table, int hand, const OptionFlags& options, PeekFlips flips,
               RandomEngine& random) {
    if (options.On(Opt::SevenAndAHalf) || !options.On(Opt::CardsDealtFaceDown)) return 1;
    int face = 0;
    const bool computer = SeatKindAt(table, hand) != SeatKind::Human;
    const bool rightRule =
        options.On(Opt::PeekRight) && hand != 42 && SeatKindAt(table, hand + 6) == 1 && computer;
    const bool leftRule =
        options.On(Opt::PeekLeft) && hand != 0 && SeatKindAt(table, hand - 6) == 1 && computer;
    const bool byCard = options.On(Opt::RandomizeCard);
    const bool byHand = options.On(Opt::RandomizeHand);
    if (rightRule) {
        if (!byCard && !byHand) face = 1;
        if (byCard && random.Rnd() > 0.5) face = 1;
        if (byHand) face = flips.Right ? 1 : 0;
    }
    // The left rule runs second. Under Randomize Hand its flip replaces the right rule's result;
    // otherwise it can turn the card up but not down again.
    if (leftRule) {
        if (!byCard && !byHand) face = 1;
        if (byCard && random.Rnd() > 0.5) face = 1;
        if (byHand) face = flips.Left ? 1 : 0;
    }
    return face;
}
}  // namespace

int FirstHandFaceUp(const TableModel& table, const OptionFlags& options) {
    if (!options.On(Opt::FirstHandFaceUp) || table.HumanPlayers >= 2) return 0;
    const int first = table.UserSpots.First;
    if (first > 0 && HasMainBet(table, first)) return first;
    // The second spot's own bet is not tested here. PlanInitialDeal compares the result with hands
    // it deals to, so another hand has no effect.
    if (!HasMainBet(table, first) && table.UserSpots.Second > 0) return table.UserSpots.Second;
    return 0;
}

int NextDealRotation(const TableModel& table, int dealRotation) {
    int hand = dealRotation;
    for (int tries = 0; tries < 6; ++tries) {
        // The step comes before the test, so the hand that started last is tried last: from 12 the
        // order is 18, 24, 30, 36, 6, 12.
        hand += 6;
        if (hand < 6 || hand > 36) hand = 6;
        if (HasMainBet(table, hand)) return hand;
    }
    return 6;
}

// Seven seats and start 18 give 18, 24, 30, 36, 42, 6, 12, so the plan's FirstToAct is 18 and its
// LastSweptHand 12.
std::vector<int> DealSweep(int seatCount, int start) {
    std::vector<int> hands;
    const int last = 6 * seatCount;
    for (int hand = start; hand <= last; hand += 6)
        hands.push_back(hand);
    for (int hand = 6; hand < start; hand += 6)
        hands.push_back(hand);
    return hands;
}

PeekFlips DrawPeekFlips(RandomEngine& random) {
    PeekFlips flips;
    flips.Right = random.Rnd() <= 0.5;
    flips.Left = random.Rnd() <= 0.5;
    return flips;
}

DealPlan PlanInitialDeal(const TableModel& table, const OptionFlags& options, const DealPlanInputs& inputs,
                         PeekFlips flips, RandomEngine& random) {
    DealPlan plan;
    plan.DealRotation = inputs.DealRotation;
    const bool rotated = inputs.Tournament && inputs.RotateDeal;
    if (rotated) plan.DealRotation = NextDealRotation(table, inputs.DealRotation);
    const std::vector<int> sweep = DealSweep(inputs.SeatCount, rotated ? plan.DealRotation : 6);
    plan.FirstToAct = sweep.empty() ? 6 : sweep.front();
    plan.LastSweptHand = sweep.empty() ? 0 : sweep.back();

    const bool seven = options.On(Opt::SevenAndAHalf);
    const bool doubleExposure = options.On(Opt::DoubleExposure);
    const int faceUpHand = FirstHandFaceUp(table, options);
    for (int pass = 0; pass < 2; ++pass) {
        if (seven && pass == 1) break;
        for (int hand : sweep) {
            if (!table.HandIsDealtTo(hand)) continue;
            int face = PlayerFace(table, hand, options, flips, random);
            // Set after PlayerFace has run, so this hand still uses up its random numbers and the
            // later hands' draws do not shift.
            if (hand == faceUpHand) face = 1;
            plan.Steps.push_back({10 * hand + pass, face, seven ? -1 : 0, false});
        }
        // Seven and 1/2 has one pass: a card for each hand dealt to, then the dealer's card face
        // up.
        if (seven) {
            plan.Steps.push_back({0, 1, -1, false});
            continue;
        }
        if (pass == 1 && !DealerHoldsHoleCard(options)) continue;
        // Double Exposure shows both dealer cards; otherwise "First dealer card up" shows the first.
        const int face = doubleExposure || (pass == 0 && options.On(Opt::FirstDealerCardUp)) ? 1 : 0;
        // These option tests match UpCardTurnAnimated, with the dealer's position added. Keep the
        // two in step, since a card dealt beside its place has to be turned into it afterwards.
        const bool shifted = pass == 0 && inputs.DealerAtTop && options.On(Opt::AnimateCards) &&
                             !doubleExposure && !options.On(Opt::MultipleAction) &&
                             !options.On(Opt::NoDealerHoleCard) && !options.On(Opt::DealerCardsLeftToRight);
        plan.Steps.push_back({pass, face, 1, shifted});
    }
    return plan;
}

bool DealerHoldsHoleCard(const OptionFlags& options) {
    return !options.On(Opt::MultipleAction) && !options.On(Opt::NoDealerHoleCard) &&
           !options.On(Opt::SevenAndAHalf);
}

bool HoleCardFlash(const OptionFlags& options, int upCard, double r1, double r2, int peekChance0,
                   int peekChance1) {
    if (!DealerHoldsHoleCard(options) || options.On(Opt::DoubleExposure)) return false;
    // A 30 percent chance is stored as 70, so r1 = 0.75 flashes and 0.65 does not. This test
    // ignores the up card; the one below needs an ace or ten the dealer peeks on.
    if (options.On(Opt::PeekAtDealerDownCard) && r1 * 100 > peekChance0) return true;
    const bool wouldPeek = (upCard == 1 && options.On(Opt::DealerPeeksOnAce)) ||
                           (upCard == 10 && options.On(Opt::DealerPeeksOn10));
    return options.On(Opt::PeekWhenDealerPeeks) && r2 * 100 > peekChance1 && wouldPeek;
}

bool UpCardTurnAnimated(const OptionFlags& options) {
    return options.On(Opt::AnimateCards) && !options.On(Opt::MultipleAction) &&
           !options.On(Opt::NoDealerHoleCard) && !options.On(Opt::DealerCardsLeftToRight) &&
           !options.On(Opt::DoubleExposure);
}

bool ExposeHoleCardAtOnce(const OptionFlags& options, int upCard) {
    return options.On(Opt::TenUpExposesHoleCard) && upCard == 10;
}

bool BurnBeforeRound(const OptionFlags& options, int cardsDealt, int burnCards) {
    return options.On(Opt::BurnCardBeforeEachRound) && cardsDealt != burnCards;
}

Money HandChargeTotal(const TableModel& table, bool tournament, Money handCharge) {
    Money total;
    if (tournament || handCharge <= Money()) return total;
    // Steps of 6 visit the first hand of each seat, so split hands add no further charge.
    for (int hand = 6; hand <= 42; hand += 6) {
        if (SeatKindAt(table, hand) == SeatKind::Human && HasMainBet(table, hand)) total += handCharge;
    }
    return total;
}

}  // namespace ovanta
