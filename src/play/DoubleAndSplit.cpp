/*
 * Works out and carries out the money and card moves of double downs and splits. Each action has a
 * planning step that only reads and returns a plan (PlanDouble, PlanSplit) and an applying step
 * that writes the table (ApplyDouble, ApplySplitSlots); a refused plan leaves the table as it was.
 * The small functions around them answer what the hand may do after its new card. Hands are
 * numbered six to a seat, and each hand's cards start at place hand * 10.
 */
#include "play/DoubleAndSplit.h"

#include "base/Rounding.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// Down to a multiple of 0.50, so that a double for what is left never takes more than is left.
Money FloorToHalfDollar(Money amount) {
    // Raw units in half a dollar. The integer division drops the remainder, so 17.75 becomes
    // 17.50; zero and negative amounts have already returned as zero.
    constexpr std::int64_t kHalf = Money::kScale / 2;
    if (amount <= Money()) return Money();
    return Money::FromRaw(amount.Raw() / kHalf * kHalf);
}

// Copies everything kept about one card place to another and then empties the old place, so the
// card does not show up in two hands. The at() calls throw on a place outside the table's arrays.
void MovePlace(TableModel& t, int from, int to) {
    const auto f = static_cast<std::size_t>(from);
    const auto d = static_cast<std::size_t>(to);
    t.HandCardValues.at(d) = t.HandCardValues.at(f);
    t.HandCardCodes.at(d) = t.HandCardCodes.at(f);
    t.HandCardSeen.at(d) = t.HandCardSeen.at(f);
    t.HandCardCopy.at(d) = t.HandCardCopy.at(f);
    t.HandCardShoePos.at(d) = t.HandCardShoePos.at(f);
    t.CardFaceUp.at(d) = t.CardFaceUp.at(f);
    t.SlotMarks.at(d) = t.SlotMarks.at(f);
    t.HandCardValues.at(f) = 0;
    t.HandCardCodes.at(f) = 0;
    t.HandCardSeen.at(f) = 'N';
    t.HandCardShoePos.at(f) = 0;
    t.CardFaceUp.at(f) = 0;
    t.SlotMarks.at(f) = 0;
}

// The target's earlier stake is overwritten, not added to, so the target hand must hold no live
// bet of this kind.
void MoveStake(BetsTable& bets, int kind, int from, int to) {
    SetBet(bets, kind, to, bets(kind, from));
    SetBet(bets, kind, from, Money());
}

}  // namespace

// Reads the table without changing it. For a computer's hand the bankroll debit stays at its
// default and no chips come from the bankroll; only a human's hand goes through the money tests.
DoublePlan PlanDouble(const TableModel& table, const DoubleRequest& request, const OptionFlags& options) {
    const BetsTable& bets = table.Bets;
    const int hand = request.Hand;
    DoublePlan plan;
    plan.Amount = RoundToHalfDollar(request.DoubleForLess > Money() ? request.DoubleForLess : bets(2, hand));
    const Money actionBets = bets(12, hand) + bets(16, hand);
    const Money tip = bets(6, hand);
    const bool tipDoubles = options.On(Opt::TippingOnDoubleAndSplit);
    if (request.HumanHand) {
        if (request.Tournament && table.Bankroll == Money()) {
            plan.Refused = true;
            return plan;
        }
        // A tournament player cannot go below zero, so the double shrinks to what is left after
        // the Multiple Action bets. With 17.75 in the bankroll, no such bets and a stake of 20,
        // the amount becomes 17.50.
        if (request.Tournament && table.Bankroll - plan.Amount - actionBets < Money())
            plan.Amount = FloorToHalfDollar(table.Bankroll - actionBets);
        // The Multiple Action bets are doubled in full even when the main bet is doubled for less.
        // A double of 10 with such bets of 5 and 5 and a doubled tip of 1 takes 21. Only the added
        // tip is charged, while plan.Tip holds the new whole of 2.
        plan.BankrollDebit = plan.Amount + actionBets + (tipDoubles ? tip : Money());
        plan.ChipsFromBankroll = true;
    }
    plan.Tip = tipDoubles ? tip * 2 : tip;
    if (tipDoubles) plan.LogTips = DoubledMoney(plan.Tip);
    return plan;
}

void ApplyDouble(TableModel& table, int hand, const DoublePlan& plan) {
    if (plan.Refused) return;
    table.Bankroll -= plan.BankrollDebit;
    const int seat = SeatOfHand(hand);
    // Seat bankrolls are stored from index 0 for seats 1 to 7, so the test keeps other seat
    // numbers from indexing outside them. They are charged the double stake alone, unlike
    // Bankroll.
    if (seat >= 1 && seat <= 7) table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] -= plan.Amount;
    BetsTable& bets = table.Bets;
    SetBet(bets, 0, hand, plan.Amount);
    // Kinds 10 and 14 are the doubles of the Multiple Action bets 12 and 16 and take their full
    // amounts.
    SetBet(bets, 10, hand, bets(12, hand));
    SetBet(bets, 14, hand, bets(16, hand));
    SetBet(bets, 6, hand, plan.Tip);
    // The card drawing lays the third card crosswise and the hand's erase covers it.
    table.DoubledHand.at(static_cast<std::size_t>(hand)) = 1;
}

ChipOffset DoubleChipOffset(int hand, int chipWidth, int chipHeight) {
    // A multiple of six is a seat's own hand: hand 12 gets one chip width sideways, its split hand
    // 13 gets none. Screen y grows downwards, so the negative offset raises the chips.
    return {hand % 6 == 0 ? chipWidth : 0, -RoundToInt(chipHeight / 2.0)};
}

char DoubleLogMark(std::int16_t card1Value, std::int16_t card2Value) {
    return card1Value == 1 || card2Value == 1 ? 'S' : 'H';
}

bool DoubleCardSideways(int seatSplitCount) {
    return seatSplitCount == 0;
}

AfterDouble AfterDoubleCard(int playerTotal, const OptionFlags& options) {
    AfterDouble after;
    // Totals above 20 finish even with the option on, which covers both 21 and a bust; 20 or less
    // stays open.
    after.Finish = !options.On(Opt::SurrenderAfterDouble) || playerTotal > 20;
    after.HitAllowed = !after.Finish && options.On(Opt::HitAfterDoubleDown);
    return after;
}

// nextCardSlot is the place the hand's next card would take, one past its second card. The result
// is only a plan; ApplySplitSlots must run before the table matches it.
SplitSlots PlanSplit(int currentHand, int nextCardSlot, int splitsBefore) {
    SplitSlots slots;
    if (splitsBefore < 0 || splitsBefore >= 3) {
        slots.Refused = true;
        return slots;
    }
    const int base = FirstHandOfSeat(SeatOfHand(currentHand));
    slots.CurrentHand = currentHand;
    if (splitsBefore == 0) {
        slots.NewHand = currentHand + 1;
        // Two cards are held, so 8 places on is the start of the next hand: for hand 12 the next
        // place is 122, and the new hand 13 starts at 130.
        slots.NewFirstPlace = nextCardSlot + 8;
    } else if (splitsBefore == 1) {
        slots.MovesFirstSplitHand = true;
        // The hand being split is the very one that moves, so its number and its next place move
        // with it. Splitting hand 13 with next place 132 gives current hand 14, next place 142,
        // second card at 141 and new hand 15 from 150.
        if (currentHand == base + 1) {
            slots.CurrentHand = base + 2;
            nextCardSlot += 10;
        }
        slots.NewHand = base + 3;
        slots.NewFirstPlace = slots.NewHand * 10;
    } else {
        slots.NewHand = base + 4;
        slots.NewFirstPlace = slots.NewHand * 10;
    }
    slots.SecondCardPlace = nextCardSlot - 1;
    return slots;
}

bool SplitRefusedForMoney(Money stake, Money bankroll, bool tournament) {
    // A stake equal to the bankroll is still accepted.
    return tournament && stake > bankroll;
}

Money SplitBankrollDebit(Money stake, Money tip, const OptionFlags& options) {
    return stake + (options.On(Opt::TippingOnDoubleAndSplit) ? tip : Money());
}

// The debit from SplitBankrollDebit is not taken here; the caller has to do that.
void ApplySplitSlots(TableModel& table, const SplitSlots& slots, const OptionFlags& options) {
    if (slots.Refused) return;
    const int base = FirstHandOfSeat(SeatOfHand(slots.CurrentHand));
    const std::int16_t splitKind = table.SeatKinds.at(static_cast<std::size_t>(base)) == SeatKind::Human
                                       ? SeatKind::HumanSplit
                                       : SeatKind::ComputerSplit;
    BetsTable& bets = table.Bets;
    // This move has to come first: SecondCardPlace and CurrentHand already name the places as they
    // are after it.
    if (slots.MovesFirstSplitHand) {
        const int from = base + 1;
        const int to = base + 2;
        for (int card = 0; card < 2; ++card)
            MovePlace(table, from * 10 + card, to * 10 + card);
        for (const int kind : {2, 12, 16, 6})
            MoveStake(bets, kind, from, to);
        table.SeatKinds.at(static_cast<std::size_t>(from)) = SeatKind::Empty;
        table.SeatKinds.at(static_cast<std::size_t>(to)) = splitKind;
    }
    MovePlace(table, slots.SecondCardPlace, slots.NewFirstPlace);
    // Counted when it was dealt: the move must not count it again.
    table.HandCardSeen.at(static_cast<std::size_t>(slots.NewFirstPlace)) = 'Y';
    const int hand = slots.CurrentHand;
    // Read from the hand's number after the move, since the stakes have moved too. Kinds 0, 10 and
    // 14 are left out because they belong to doubles.
    for (const int kind : {2, 12, 16})
        SetBet(bets, kind, slots.NewHand, bets(kind, hand));
    if (options.On(Opt::TippingOnDoubleAndSplit)) SetBet(bets, 6, slots.NewHand, bets(6, hand));
    table.SeatKinds.at(static_cast<std::size_t>(slots.NewHand)) = splitKind;
    table.SetCurrentHand(hand);
}

AfterSplit AfterSplitCard(const SplitHandState& hand, const OptionFlags& options) {
    AfterSplit after;
    const bool oneCardAces = !options.On(Opt::MultipleDrawsAfterAceSplit);
    after.DoubleAllowed = options.On(Opt::DoubleDownAfterSplit) && hand.MayDoubleCards;
    const bool resplits = options.On(Opt::ResplitToFourHands) || options.On(Opt::ResplitToThreeHands);
    // SplitCount includes the split just made, so 2 means three hands and 3 means four. The
    // three-hand limit wins when both resplit options are on.
    const bool notAgain = !hand.MaySplitCards || hand.SplitCount >= 3 ||
                          (hand.SplitCount == 2 && options.On(Opt::ResplitToThreeHands)) || !resplits ||
                          (!options.On(Opt::ResplitAces) && hand.SecondCardAce);
    if (notAgain) {
        if (oneCardAces && hand.FirstCardAce) {
            after.DoubleAllowed = false;
            after.HitAllowed = false;
            after.Finish = true;
        }
        return after;
    }
    after.SplitAgain = true;
    // The hand could be split again, so it is not finished; Hit and Double go off and the choice
    // to split or stand stays open.
    if (oneCardAces && hand.SecondCardAce) {
        after.HitAllowed = false;
        after.DoubleAllowed = false;
    }
    if (oneCardAces && hand.FirstCardAce) after.HitAllowed = false;
    return after;
}

}  // namespace ovanta
