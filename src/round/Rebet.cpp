/*
 * Takes the chips off the user's spots into Bankroll, then lays last round's bets again from
 * LastBets. Each spot is all or nothing: its whole cost must fit the bankroll, or none of its bets
 * go down. Spots are served in order, so an earlier one can use up money a later one needs.
 */
#include "round/Rebet.h"

#include <array>

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// Insurance (kind 5) comes back too: the refill writes that kind, and a stake left there would be lost.
constexpr std::array<int, 17> kReturnedKinds = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

void ReturnSeatChips(TableModel& table, int firstHand) {
    // A seat spans six consecutive hands: a first hand of 12 clears 12 to 17 and leaves 18 alone.
    for (int hand = firstHand; hand < firstHand + 6; ++hand) {
        for (int kind : kReturnedKinds) {
            table.Bankroll += table.Bets(kind, hand);
            table.Bets(kind, hand) = Money();
        }
    }
}

struct Entry {
    int lastBet;
    int kind;
};

void Refill(TableModel& table, int hand, const std::vector<Entry>& entries, RebetResult& result) {
    Money cost;
    for (const Entry& e : entries)
        cost += RoundToHalfDollar(table.LastBets[static_cast<std::size_t>(e.lastBet)]);
    // Tested before the first SetBet, so a refused spot is never half filled; a cost equal to the
    // bankroll passes.
    if (table.Bankroll < cost) {
        result.NotEnoughMoney.push_back(hand);
        return;
    }
    for (const Entry& e : entries)
        SetBet(table.Bets, e.kind, hand, table.LastBets[static_cast<std::size_t>(e.lastBet)]);
    table.Bankroll -= cost;
    result.Placed.push_back(hand);
}

}  // namespace

RebetResult Rebet(TableModel& table, bool humansTournament, const OptionFlags& options) {
    RebetResult result;
    const int first = table.UserSpots.First;
    const int second = table.UserSpots.Second;
    const int third = table.UserSpots.Third;
    const Money zero;
    const bool recorded = (first > 0 && table.LastBets[0] != zero) ||
                          (second > 0 && table.LastBets[1] != zero) ||
                          (third > 0 && table.LastBets[20] != zero);
    if (humansTournament || table.HandInProgress || !recorded) return result;
    result.Ran = true;
    // All spots are emptied before the first refill, so chips from the third can pay for the
    // first.
    for (int hand : {first, second, third}) {
        if (hand > 0) ReturnSeatChips(table, hand);
    }
    if (first > 0 && table.LastBets[0] > zero) {
        // Pairs of LastBets index and bet kind: {4, 5} puts LastBets[4] on kind 5.
        std::vector<Entry> entries = {{0, 2}, {4, 5}, {5, 8}, {6, 9}};
        if (options.On(Opt::MultipleAction)) {
            entries.push_back({2, table.ActionBetKinds[0] + 2});
            entries.push_back({3, table.ActionBetKinds[1] + 2});
        }
        Refill(table, first, entries, result);
    }
    if (second > 0 && table.LastBets[1] > zero)
        Refill(table, second, {{1, 2}, {7, 5}, {8, 8}, {9, 9}}, result);
    if (third > 0 && table.LastBets[20] > zero)
        Refill(table, third, {{20, 2}, {10, 5}, {11, 8}, {12, 9}}, result);
    return result;
}

}  // namespace ovanta
