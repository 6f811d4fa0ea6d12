/*
 * Tests the bets on the table and answers with the first rule broken, as a number, a text and a
 * colour, or with nothing when no rule is broken. CheckBets runs its rules in a fixed order, and
 * that order decides which message the user sees. The other two functions look only at the main
 * bets of the user's spots. None of them changes the table.
 */
#include "round/BetChecks.h"

#include <array>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// A seat not played (hand 0) holds nothing.
Money BetAt(const TableModel& table, int kind, int hand) {
    return hand > 0 ? table.Bets(kind, hand) : Money();
}

BetRefusal Refuse(int check, const char* text, std::uint32_t colour = StatusColour::Red) {
    return BetRefusal{check, text, colour};
}

}  // namespace

std::optional<BetRefusal> CheckBets(const TableModel& table, bool tournamentOn, const OptionFlags& options) {
    Money m;
    // Adds up all seven seats, so a user without a bet passes this rule when another seat has one.
    for (int seat = 1; seat <= 7; ++seat)
        m += table.Bets(2, FirstHandOfSeat(seat));
    if (m == Money()) return Refuse(1, " Please place a bet ", StatusColour::White);

    const int first = table.UserSpots.First;
    const int second = table.UserSpots.Second;
    const Money main1 = BetAt(table, 2, first);
    const Money main2 = BetAt(table, 2, second);
    // The entries of ActionBetKinds are offsets from kind 2, the main bet: an entry of 3 reads
    // kind 5.
    const Money action2 = BetAt(table, table.ActionBetKinds[0] + 2, first);
    const Money action3 = BetAt(table, table.ActionBetKinds[1] + 2, first);
    const std::array<Money, 4> limited = {main1, action2, action3, main2};
    const Money zero;

    if (!table.TurnTaking) {
        // A tournament player with nothing left may bet below the minimum; the maximum still
        // holds.
        const bool brokeInTournament = tournamentOn && table.Bankroll <= zero;
        for (Money bet : limited) {
            // An empty spot is not below the minimum, and a bet equal to it passes.
            if (bet > zero && bet < table.TableMinimum && !brokeInTournament)
                return Refuse(2, " Bet below table minimum. Click on the limit sign to change ");
        }
        for (Money bet : limited) {
            if (bet > table.TableMaximum)
                return Refuse(3, " Bet above table maximum. Click on the limit sign to change ");
        }
    }
    // Both bets must reach twice the minimum: with a minimum of 5, bets of 10 and 8 are refused.
    if (options.On(Opt::DoubleLowLimitWithTwoHands) && !tournamentOn && main1 > zero && main2 > zero &&
        (main1 < 2 * table.TableMinimum || main2 < 2 * table.TableMinimum))
        return Refuse(4, " Bet must be double table minimum with two hands");
    if (BetAt(table, 6, first) > table.TableMaximum || BetAt(table, 6, second) > table.TableMaximum)
        return Refuse(5, " Tip above table maximum ");
    const Money firstSeatBets = main1 + action2 + action3;
    // The third bet is optional: 5, 5, 0 passes and 5, 0, 5 is refused. A first seat with no bets
    // at all passes.
    if (options.On(Opt::MultipleAction) && options.On(Opt::MultipleAction2Or3Bets) && firstSeatBets > zero &&
        (main1 == zero || action2 == zero))
        return Refuse(6, " Must bet first two spots ");
    if (options.On(Opt::MultipleAction) && !options.On(Opt::MultipleAction2Or3Bets) && firstSeatBets > zero &&
        main1 == zero)
        return Refuse(7, " Must bet first spot ");

    struct SeatBets {
        Money main, side8, side9;
    };
    const std::array<SeatBets, 2> seats = {SeatBets{main1, BetAt(table, 8, first), BetAt(table, 9, first)},
                                           SeatBets{main2, BetAt(table, 8, second), BetAt(table, 9, second)}};
    if (!options.On(Opt::SideBetsNotLimitedToMainBet)) {
        for (const SeatBets& s : seats) {
            if (s.side8 > s.main || s.side9 > s.main)
                return Refuse(8, " Side bet cannot be greater than regular bet ");
        }
    }
    for (const SeatBets& s : seats) {
        if (s.side8 > table.TableMaximum || s.side9 > table.TableMaximum)
            return Refuse(9, " Side bet above table maximum ");
    }
    for (const SeatBets& s : seats) {
        // While side bets are limited to the main bet, rule 8 has already refused this case, as 5
        // is more than 0. This rule therefore speaks only with SideBetsNotLimitedToMainBet on.
        if ((s.side8 > zero || s.side9 > zero) && s.main == zero)
            return Refuse(10, " Cannot make side bet without main bet ");
    }
    return std::nullopt;
}

std::optional<BetRefusal> CheckPlayerMustBet(const TableModel& table, const OptionFlags& options) {
    // A bet on either spot is enough.
    if (options.On(Opt::PlayerMustBet) && BetAt(table, 2, table.UserSpots.First) == Money() &&
        BetAt(table, 2, table.UserSpots.Second) == Money())
        return BetRefusal{0, " Player must bet ", StatusColour::Yellow};
    return std::nullopt;
}

bool DeferTournamentDeal(const TableModel& table, bool tournamentOn, bool dealDeferred) {
    // Only the first spot counts here, and once dealDeferred is true the answer is false.
    return BetAt(table, 2, table.UserSpots.First) == Money() && tournamentOn && table.HumanPlayers < 2 &&
           !dealDeferred;
}

}  // namespace ovanta
