/*
 * Decides the insurance step from the options, the up card and the table: whether it is offered,
 * which seats are asked and in what order, and whether the dealer peeks. DealerPeeks gives the
 * rule, while UnpeekedHoleCard takes what was actually done as its argument.
 */
#include "round/InsuranceRules.h"

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

bool InsuranceOffered(const OptionFlags& options, int upCard, int t1, int t2, int t3) {
    if (options.On(Opt::SevenAndAHalf) || upCard != 1 || !options.On(Opt::Insurance)) return false;
    return !options.On(Opt::InsureBlackjackOnly) || t1 == 21 || t2 == 21 || t3 == 21;
}

std::vector<int> InsuranceTurnOrder(const TableModel& table, bool rotateFirstBet, int previousFirstBettor) {
    // Hands 18 and 24 are the first hands of seats 3 and 4, so the next seat starts. After seat 5,
    // or without rotation, the order is 3, 4, 5.
    std::vector<int> order = {3, 4, 5};
    if (rotateFirstBet && previousFirstBettor == 18) order = {4, 5, 3};
    if (rotateFirstBet && previousFirstBettor == 24) order = {5, 3, 4};
    std::vector<int> seats;
    for (int seat : order) {
        const int hand = FirstHandOfSeat(seat);
        if (table.SeatKinds.at(static_cast<std::size_t>(hand)) == SeatKind::Human &&
            table.Bets(2, hand) > Money())
            seats.push_back(seat);
    }
    return seats;
}

bool DealerPeeks(const OptionFlags& options, int upCard) {
    if (upCard == 1) return options.On(Opt::DealerPeeksOnAce);
    // The tie option cancels the peek under a ten only; an ace has already returned above.
    return upCard == 10 && (options.On(Opt::DealerPeeksOn10) || options.On(Opt::TenUpExposesHoleCard)) &&
           !options.On(Opt::Player21TiesDealer10UpBlackjack);
}

bool UnpeekedHoleCard(const OptionFlags& options, int upCard, bool peeked) {
    return !peeked && (upCard == 1 || upCard == 10) && !options.On(Opt::SevenAndAHalf);
}

int InsuranceTimeOutHand(const TableModel& table) {
    for (int hand : {static_cast<int>(table.UserSpots.First), static_cast<int>(table.UserSpots.Second)}) {
        // Occupied hands that already carry an insurance stake (kind 5) are passed over.
        if (hand > 0 && table.HandHasCards(hand) && table.Bets(5, hand) == Money()) return hand;
    }
    return 0;
}

const char* NoBlackjackPeekText(const OptionFlags& options) {
    if (options.On(Opt::UltraReal) || options.On(Opt::DoubleExposure) ||
        options.On(Opt::TenUpExposesHoleCard))
        return "";
    return " No Dealer Blackjack ";
}

}  // namespace ovanta
