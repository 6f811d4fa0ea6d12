/*
 * Moves money between the one shown bankroll and the bankrolls kept per seat. A hand-over copies a
 * seat's bankroll into the shown one, and parking copies it back to the seat in TurnSeat. A park
 * must therefore come between two hand-overs, or what the first seat won or lost is overwritten.
 */
#include "play/TurnHandOver.h"

#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A name of spaces alone has no first character to find and gives an empty text.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Money ReturnSeatBets(TableModel& table, int firstHand, int kinds) {
    Money returned;
    if (firstHand < kFirstSeatHand || firstHand > kLastSeatHand) return returned;
    // Takes up to six hands in a row, cut off at the last seat hand. Each bet is zeroed once
    // added, so a second call returns nothing.
    for (int hand = firstHand; hand < firstHand + 6 && hand <= kLastSeatHand; ++hand)
        for (int kind = 0; kind < kinds; ++kind) {
            returned += table.Bets(kind, hand);
            SetBet(table.Bets, kind, hand, Money());
        }
    return returned;
}

}  // namespace

HandOverResult HandOverTurn(TableModel& table, TurnState& turn, int seat, const std::string& text,
                            const std::string& seatName, const OptionFlags& options) {
    HandOverResult result;
    if (!table.TurnTaking || seat < 1 || seat > 6) return result;
    turn.HandOverHeld = true;
    turn.TurnInputSeat = seat;
    turn.TurnSeat = seat;
    table.Bankroll = table.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
    result.HandedOver = true;
    result.Caption = Trimmed(seatName) + text;
    result.ShowSign = options.On(Opt::HandOverSign) && table.HumanPlayers >= 2;
    return result;
}

bool ParkHumanBankroll(TableModel& table, TurnState& turn) {
    // With fewer than two humans the bankroll stays shown; it is only copied to index 3, which is
    // seat 4.
    if (table.HumanPlayers < 2) {
        table.SeatBankrolls[3] = table.Bankroll;
        turn.HandOverHeld = false;
        return false;
    }
    if (!turn.HandOverHeld) return false;
    turn.HandOverHeld = false;
    if (turn.TurnSeat >= 1 && turn.TurnSeat <= 7)
        table.SeatBankrolls[static_cast<std::size_t>(turn.TurnSeat - 1)] = table.Bankroll;
    // Zeroed so that the same money does not stand both here and at the seat.
    table.Bankroll = Money();
    return true;
}

void PayIntoBankroll(TableModel& table, int hand, Money amount) {
    const int seat = SeatOfHand(hand);
    if (table.TurnTaking && table.HumanPlayers >= 2 && seat >= 1 && seat <= 7)
        table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] += amount;
    else
        table.Bankroll += amount;
}

Money ReturnUserBets(TableModel& table) {
    Money returned = ReturnSeatBets(table, table.UserSpots.First, BetsTable::kKinds);
    returned += ReturnSeatBets(table, table.UserSpots.Second, 10);
    returned += ReturnSeatBets(table, table.UserSpots.Third, 10);
    table.Bankroll += returned;
    return returned;
}

}  // namespace ovanta
