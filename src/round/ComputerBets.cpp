/*
 * Sizes and places the bets of computer players. Ordinary play writes a flat bet straight into the
 * table's bets, slot by slot. A tournament bet is first worked out by SizeTournamentBet from a set
 * of inputs without touching the table; TakeTournamentBet then stores it and charges the seat's
 * bankroll. DecideSecretBet depends on the sized amount, so it comes after the sizing.
 */
#include "round/ComputerBets.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"
#include "round/HandSlots.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// Integer division drops the remainder: 47 with step 5 gives 9 * 5 = 45.
Money CutToMultiple(Money amount, std::int64_t step) {
    return Money::FromWhole(amount.TruncatedWhole() / step * step);
}

// Risk factor in tenths; an unset risk gives 0, so the bet falls to the minimum.
std::int64_t RiskTenths(std::int16_t risk) {
    switch (risk) {
        case 1:
            return 6;
        case 2:
            return 15;
        case 3:
            return 20;
        default:
            return 0;
    }
}

// Seats 1..6 with more money than this one.
int SeatsAhead(const TournamentBetInputs& in, Money own) {
    // Only strictly larger bankrolls count, so tied seats are not ahead of each other and a seat
    // never counts itself.
    return static_cast<int>(
        std::count_if(in.SeatBankrolls.begin(), in.SeatBankrolls.end(), [own](Money m) { return m > own; }));
}

Money TopBankroll(const TournamentBetInputs& in) {
    return *std::max_element(in.SeatBankrolls.begin(), in.SeatBankrolls.end());
}

}  // namespace

// Each test sees the amount already cut by the one before: 338 becomes 335, then 325, then 300,
// while 78 becomes 75 and stops there.
Money RoundBetToChips(Money amount) {
    Money bet = Money::FromWhole(amount.RoundedWhole());
    if (bet > Money::FromWhole(10)) bet = CutToMultiple(bet, 5);
    if (bet > Money::FromWhole(75)) bet = CutToMultiple(bet, 25);
    if (bet > Money::FromWhole(300)) bet = CutToMultiple(bet, 100);
    return bet;
}

Money OrdinaryComputerBet(Money tableMinimum, Money tableMaximum) {
    Money bet = tableMinimum * 2;
    // With a minimum of 10 the doubled bet of 20 becomes 15. The cap comes last, so a maximum
    // below that still holds.
    if (bet == Money::FromWhole(20)) bet = Money::FromWhole(15);
    if (bet > tableMaximum) bet = tableMaximum;
    return bet;
}

std::optional<Money> PlaceOrdinarySlotBet(TableModel& table, int hand, const OptionFlags& options) {
    if (hand < kFirstSeatHand || hand > kLastSeatHand) return std::nullopt;
    const std::int16_t kind = table.SeatKinds.at(static_cast<std::size_t>(hand));
    if (kind != SeatKind::Computer && kind != SeatKind::ComputerSplit && kind != SeatKind::Empty)
        return std::nullopt;
    BetsTable& bets = table.Bets;
    // An empty slot skips this step and loses only the kinds cleared further down.
    if (kind != SeatKind::Empty) {
        for (int k = 10; k <= 17; ++k)
            SetBet(bets, k, hand, Money());
    }
    const int action2 = table.ActionBetKinds[0] + 2;
    const int action3 = table.ActionBetKinds[1] + 2;
    Money mainBet;
    if (kind == SeatKind::Computer) {
        mainBet = SetBet(bets, 2, hand, OrdinaryComputerBet(table.TableMinimum, table.TableMaximum));
        if (options.On(Opt::MultipleAction)) {
            SetBet(bets, action2, hand, table.TableMinimum * 2);
            if (!options.On(Opt::MultipleAction1Or2Bets)) SetBet(bets, action3, hand, table.TableMinimum * 2);
        }
    } else {
        SetBet(bets, 2, hand, Money());
        if (options.On(Opt::MultipleAction)) {
            SetBet(bets, action2, hand, Money());
            SetBet(bets, action3, hand, Money());
        }
    }
    // Kind 2 is left out because it now holds the main bet.
    for (int k : {0, 1, 3, 4})
        SetBet(bets, k, hand, Money());
    return mainBet;
}

// The steps build on each other: the mode gives a base, the opening rule may replace it, the last
// stretch doubles it, the end rule may replace it again, and only then is it fitted to chips,
// money and limits. A seat outside 1..6 gets a zero bet.
TournamentBet SizeTournamentBet(const TournamentBetInputs& in) {
    TournamentBet result;
    if (in.Seat < 1 || in.Seat > 6) return result;
    const Money min = in.TableMinimum;
    const Money own = in.SeatBankrolls[static_cast<std::size_t>(in.Seat - 1)];
    const Money last = in.LastBet;
    const std::int64_t f = RiskTenths(in.RiskLevel);
    const int p = in.Played;
    const int len = in.RoundLength;

    Money bet;
    switch (in.BettingMode) {
        case 1:
            // A minimum of 10 gives 10 at low risk (f = 6) and 25 at medium risk (f = 15).
            bet = min.MulDiv(5 * f, 30);
            break;
        case 2: {
            // Once the cut card is out the count is taken as 2, which gives the same bet as the
            // flat mode. A count of -3 or less gives nothing or a negative amount, which the
            // minimum below lifts.
            const std::int64_t c = in.CutCardOut ? 2 : in.TrueCount;
            bet = min.MulDiv((c + 3) * f, 30);
            break;
        }
        case 3:
            if (own < in.RoundStartBankroll)
                bet = last * 2;
            else if (own == in.RoundStartBankroll)
                bet = last;
            else
                bet = min.MulDiv(f, 10);
            break;
        default:
            break;
    }
    // Lifted here as well as at the end, so that the later doubling starts from at least the
    // minimum.
    if (bet < min) bet = min;

    const bool atStart = in.FixedHands ? p < 5 : p < 1;
    if (in.Aggression == 1 && atStart) {
        // The leader is compared unrounded: a leader with a half dollar is still the leader.
        const int ahead = SeatsAhead(in, own);
        if (ahead == 0 && TopBankroll(in) == own) bet = min * 10;
        if (ahead >= 1) {
            bet = last * 2;
            if (ahead > 2) bet = bet.MulDiv(3, 2);
        }
    }

    // For a length of 30 this starts at Played = 21 with fixed hands and at 27 in a timed round.
    // The end rule below starts at 26 and 29, so its bets have already been doubled.
    const bool lastStretch = in.FixedHands ? p > len - 10 : p >= len - 3;
    if (lastStretch) bet = bet * 2;

    const bool endOfRound = in.FixedHands ? p > len - 5 : p >= len - 1;
    if (endOfRound) {
        result.EndGamePhase = true;
        int ahead = SeatsAhead(in, own);
        const Money top = TopBankroll(in);
        // When two players advance, second place is enough, so one richer seat is disregarded. The
        // leader drops to -1 and matches none of the raises below.
        if (in.TwoPlayersAdvance || (in.TournamentRound == 1 && in.TwoPlayersFirstRound)) --ahead;
        if (in.Aggression == 2 || in.Aggression == 3) {
            if (ahead > 0) bet = min * 10;
            // With a minimum of 10, one seat ahead gives 150 and two give 300; with more ahead the
            // bet is half the seat's own money.
            if (ahead == 1) bet = bet.MulDiv(3, 2);
            if (ahead == 2) bet = bet * 3;
            if (ahead > 2) bet = own.MulDiv(1, 2);
            if (in.FixedHands && p > len - 2 && top - own > bet) bet = own;
        }
    }

    // The order matters for a short seat: with 8 in hand and a minimum of 10, a bet of 10 is
    // halved to 4, lifted to 10 and cut to 8, so the seat bets all it has. The check right after
    // the chip cut is needed because rounding to whole dollars can go up past the bankroll.
    if (bet > own) bet = own.MulDiv(1, 2);
    bet = RoundBetToChips(bet);
    if (bet > own) bet = own;
    if (bet < min) bet = min;
    if (bet > own) bet = own;
    if (bet > in.TableMaximum) bet = in.TableMaximum;
    result.Bet = bet;
    return result;
}

bool DecideSecretBet(bool secretBetAllowed, Money bet, bool secretBetUsed, bool fixedHands, int played,
                     int roundLength, RandomEngine& random) {
    if (!secretBetAllowed || bet <= Money() || secretBetUsed) return false;
    const bool finalStretch = fixedHands ? played > roundLength - 2 : played >= roundLength - 1;
    const double r = random.Rnd();
    if (finalStretch) return r < 0.5;
    // A round without a length has no stretch before the final one to spread the odds over.
    if (roundLength <= 0) return false;
    // For a length of 30 this is 0.5 / 30, about one chance in 60 per bet.
    return r < 0.5 / roundLength;
}

Money TakeTournamentBet(TableModel& table, int seat, Money bet) {
    if (seat < 1 || seat > 6) return Money();
    const Money own = table.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
    // With 12.40 in hand, a bet of 12.40 rounds to 12.50, which the seat lacks, so it is cut to
    // 12.00.
    Money amount = RoundToHalfDollar(bet);
    // A bankroll with cents must not be overdrawn by the half-dollar rounding.
    if (amount > own) amount = Money::FromRaw(own.Raw() / 5000 * 5000);
    const Money stored = SetBet(table.Bets, 2, FirstHandOfSeat(seat), amount);
    // Charged by what SetBet returned, not by the amount asked for, so that bankroll and bet stay
    // in step.
    table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] -= stored;
    return stored;
}

}  // namespace ovanta
