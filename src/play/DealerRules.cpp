/*
 * Answers the questions of the dealer's turn from totals, bets and options, without changing the
 * table. PlayDealerHand asks AnyHandLive first, then where to draw and whether the opening cards
 * are a blackjack, and asks DealerDrawDecision before each further card. Best may count an ace as
 * 11 where Hard counts it as 1.
 */
#include "play/DealerRules.h"

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

bool IsAceTen(int v1, int v2) {
    return (v1 == 1 && v2 == 10) || (v1 == 10 && v2 == 1);
}

}  // namespace

int DealerHandKindOf(int dealerHandNumber) {
    if (dealerHandNumber == 2) return BetsTable::kActionBetKinds[0];
    if (dealerHandNumber == 3) return BetsTable::kActionBetKinds[1];
    return 0;
}

int BustLimitFor(const OptionFlags& options) {
    return options.On(Opt::SevenAndAHalf) ? 15 : 21;
}

bool BustOutOfferDue(HandTotals dealer, const OptionFlags& options) {
    // Best equals Hard only when no ace counts as 11: ten-six is 16 and 16, while ace-five is 16
    // and 6 and gets no offer.
    return options.On(Opt::BustOut) && dealer.Best > 11 && dealer.Best < 17 && dealer.Best == dealer.Hard;
}

bool NoHoleCardSecondCardDue(const TableModel& table, const std::array<bool, 7>& seatSurrendered,
                             const OptionFlags& options) {
    if (!options.On(Opt::NoDealerHoleCard) || options.On(Opt::MultipleAction)) return false;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        if (seatSurrendered[static_cast<std::size_t>(SeatOfHand(hand) - 1)]) continue;
        const Money zero;
        if ((table.Bets(2, hand) > zero && table.Bets(4, hand) == zero) ||
            table.Bets(5, hand).RoundedWhole() != 0)
            return true;
    }
    return false;
}

bool AnyHandLive(const TableModel& table, int kind, const std::array<bool, 7>& seatSurrendered,
                 bool dealerMayHaveBlackjack, const OptionFlags& options) {
    const auto& values = table.HandCardValues;
    const bool dealerAceTen = IsAceTen(values[0], values[1]);
    const int up = values[0];
    const Money zero;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        if (!table.HandHasCards(hand)) continue;
        const bool surrendered = seatSurrendered[static_cast<std::size_t>(SeatOfHand(hand) - 1)];
        if (surrendered && !(dealerMayHaveBlackjack && !options.On(Opt::PlayerBlackjackAlwaysWins))) continue;
        const int slot = FirstCardSlotOf(hand);
        const bool aceTen =
            IsAceTen(values[static_cast<std::size_t>(slot)], values[static_cast<std::size_t>(slot + 1)]);
        if (aceTen && !dealerAceTen) {
            // Numbers divisible by 6 are a seat's first hand, where ace-ten is a blackjack that
            // needs no dealer draw; on a split hand, such as 13, it still has to meet the dealer's
            // total.
            if (hand % 6 != 0) return true;
            continue;
        }
        const Money bet = table.Bets(kind + 2, hand);
        if (bet > zero && table.Bets(kind + 3, hand) == zero) return true;
        // With a bet down, this is reached only when a bonus is already paid; such a hand still
        // counts unless it is an ace-ten or the dealer shows an ace or ten.
        if (bet > zero && !aceTen && up != 1 && up != 10) return true;
    }
    return false;
}

int FirstDealerDrawPlace(const OptionFlags& options) {
    return options.On(Opt::MultipleAction) || options.On(Opt::SevenAndAHalf) ? 1 : 2;
}

bool DealerTakesSecondCard(int nextPlace, int dealerTotal, const OptionFlags& options) {
    return nextPlace == 1 && (!options.On(Opt::SevenAndAHalf) || dealerTotal < 10);
}

bool DealerBlackjack(int dealerTotal, int upCardValue, const OptionFlags& options) {
    // Only the total is tested, so the caller must rule out a 21 of three cards; PlayDealerHand
    // does it by finding place 2 empty.
    return dealerTotal == 21 && !options.On(Opt::SevenAndAHalf) &&
           !options.On(Opt::PlayerBlackjackAlwaysWins) &&
           (upCardValue == 1 || !options.On(Opt::Player21TiesDealer10UpBlackjack));
}

bool DrawnDealerBlackjack(int placeDrawn, int dealerCards, int dealerTotal, int upCardValue,
                          const OptionFlags& options) {
    // Place 2 receives the dealer's second card when place 1 was left empty because no hand needed
    // it.
    return placeDrawn == 2 && dealerCards == 2 && options.On(Opt::NoDealerHoleCard) &&
           !options.On(Opt::SevenAndAHalf) && dealerTotal == 21 &&
           (upCardValue == 1 || !options.On(Opt::Player21TiesDealer10UpBlackjack));
}

DealerAction DealerDrawDecision(HandTotals dealer, const OptionFlags& options) {
    if (dealer.Best > BustLimitFor(options)) return DealerAction::Bust;
    if ((options.On(Opt::SevenAndAHalf) && dealer.Best > 9) || dealer.Hard > 16) return DealerAction::Stand;
    // Ace-six has Hard 7 and Best 17; with the hit option on it falls through to a draw, while
    // ace-seven, 8 and 18, stands at the next test.
    if (dealer.Hard == 7 && dealer.Best == 17 && !options.On(Opt::DealerHitsSoft17))
        return DealerAction::Stand;
    if (dealer.Best > 17) return DealerAction::Stand;
    return DealerAction::Hit;
}

}  // namespace ovanta
