/*
 * Closes a tournament round in two stages: the money on the table is first gathered into the seat
 * stacks, then a judgement is made from the resulting standing alone. JudgeTournamentRound changes
 * nothing and only returns a verdict. EndTournamentRound carries out the part that concerns stacks
 * and bankroll, and leaves captions, options and the tournament's round number to its caller.
 */
#include "play/TournamentResults.h"

#include "engine/LogEncoding.h"
#include "round/HandSlots.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

constexpr std::size_t kUserSeat = 3;

// The two modes end at different counts: with RoundLength 30, a fixed-hands round is used up at 31
// and a timed one at 30.
bool RoundUsedUp(const TournamentStanding& s) {
    return s.FixedHands ? s.MinutesPlayed > s.RoundLength : s.MinutesPlayed >= s.RoundLength;
}

void OneHuman(const TournamentStanding& s, TournamentVerdict& v) {
    const int rank = UserRank(s.SeatChips);
    // Second place advances either in every round or, by the first-round option, only while
    // TournamentRound is below 2. With that option alone, rank 1 goes on from round 1 but is out
    // in round 2.
    const bool secondAdvances = s.TwoPlayersAdvance || (s.TournamentRound < 2 && s.TwoPlayersFirstRound);
    const bool out = rank >= 2 || (rank == 1 && !secondAdvances);
    // Re-entry is tested before elimination, so a losing user who still has it goes on and the
    // tournament does not end.
    if (out && s.ReentryAllowed && !s.ReentryUsed) {
        v.Status = " Round complete, you have lost and re-entered. ";
        v.UseReentry = true;
        v.Go = GoCaption::Next;
    } else if (out) {
        v.Status = " Round complete, you have been eliminated. ";
        v.Go = GoCaption::Start;
        v.TournamentEnds = true;
    } else if (s.TournamentRound < s.TournamentRounds) {
        v.Status = " Round complete, you have been promoted to the next round.";
        v.Go = GoCaption::Next;
    } else {
        // Rank 1 gets here only when second place also advances; otherwise it was already counted
        // as out.
        v.Status =
            rank == 1 ? " Tournament complete, you took second place" : " Tournament complete, you have won!";
        v.Go = GoCaption::Start;
    }
    v.CloseRound = true;
}

void SeveralHumans(const TournamentStanding& s, TournamentVerdict& v) {
    std::size_t winner = 0;
    bool tie = false;
    // Finds the highest stack among all six seats. A tie counts only at the current top: 50, 50,
    // 80 sets tie at the second seat and clears it at the third.
    for (std::size_t k = 1; k < s.SeatChips.size(); ++k) {
        if (s.SeatChips[k] > s.SeatChips[winner]) {
            winner = k;
            tie = false;
        } else if (s.SeatChips[k] == s.SeatChips[winner]) {
            tie = true;
        }
    }
    // Tested before the tie, because six empty stacks would also count as tied.
    if (s.SeatChips[winner] == Money())
        v.Status = " Tournament complete, no winners. ";
    else if (tie)
        v.Status = " Tournament complete with a tie. ";
    else
        v.Status = " Tournament complete, " + s.SeatNames[winner] + " wins. ";
    v.HideWinnerPanel = true;
    v.Go = GoCaption::Start;
    v.TournamentEnds = true;
    v.CloseRound = true;
}

}  // namespace

int UserRank(const std::array<Money, 6>& chips) {
    int rank = 0;
    // Every index but the user's own. An equal stack does not count, so a user level with the
    // leader still has rank 0.
    for (const std::size_t k : {4U, 5U, 1U, 2U, 0U})
        if (chips[k] > chips[kUserSeat]) ++rank;
    return rank;
}

TournamentVerdict JudgeTournamentRound(const TournamentStanding& s) {
    TournamentVerdict v;
    if (RoundUsedUp(s)) {
        v.RoundOver = true;
        if (s.HumanPlayers < 2)
            OneHuman(s, v);
        else
            SeveralHumans(s, v);
        return v;
    }
    const bool othersHaveChips = s.SeatChips[0] > Money() || s.SeatChips[1] > Money() ||
                                 s.SeatChips[2] > Money() || s.SeatChips[4] > Money() ||
                                 s.SeatChips[5] > Money();
    // Before the round is used up, it closes early only when the user or all the others have run
    // out of chips. Play going on is the one outcome that leaves CloseRound false.
    if (s.SeatChips[kUserSeat] > Money()) {
        if (othersHaveChips) {
            v.TakeHumanSeatBets = true;
            return v;
        }
        v.Status = " Other players eliminated, you are promoted to the next round. ";
        v.Go = GoCaption::Next;
    } else if (othersHaveChips) {
        v.Status = " You have been eliminated. ";
        v.Go = GoCaption::Start;
        v.TournamentEnds = true;
    } else {
        v.Status = " You have tied and will be promoted to the next round. ";
        v.Go = GoCaption::Next;
    }
    v.CloseRound = true;
    return v;
}

TournamentVerdict EndTournamentRound(TableModel& t, TournamentStanding& s,
                                     const std::array<Money, 3>& humanSeatBets) {
    t.PendingBetTurn = 0;
    // Must come before the bets are added below, since it overwrites the stack and would wipe out
    // what they had added.
    if (!t.TurnTaking) t.SeatBankrolls[kUserSeat] = t.Bankroll;
    for (int seat = 1; seat <= 6; ++seat) {
        Money& stack = t.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
        const int first = FirstHandOfSeat(seat);
        // A human's money stays on the circle and rides, as at the ordinary table; it counts in the
        // seat's chips. A computer seat's goes back to its stack: its next bet is sized afresh.
        const bool human = t.SeatKinds[static_cast<std::size_t>(first)] == SeatKind::Human;
        for (int hand = first; hand <= first + 4; ++hand) {
            for (int kind = 0; kind <= 4; ++kind) {
                stack += t.Bets(kind, hand);
                if (!human) t.Bets(kind, hand) = Money();
            }
        }
    }
    // Raised before the judgement, which expects the hand just played to be counted.
    if (s.FixedHands) ++s.MinutesPlayed;
    // Copied while the humans' riding bets are still included, so the judgement, and a caller that
    // shows or logs the standing, sees them as chips.
    s.SeatChips = {t.SeatBankrolls[0], t.SeatBankrolls[1], t.SeatBankrolls[2],
                   t.SeatBankrolls[3], t.SeatBankrolls[4], t.SeatBankrolls[5]};
    const TournamentVerdict v = JudgeTournamentRound(s);
    if (v.TakeHumanSeatBets) {
        // Undoes the counting of money that is still on the table. A human stack of 100 with 10
        // riding is judged as 110 and then returns to 100; without this the 10 would exist twice.
        for (int seat = 3; seat <= 5; ++seat) {
            const auto k = static_cast<std::size_t>(seat - 1);
            if (t.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] == SeatKind::Human)
                t.SeatBankrolls[k] -= humanSeatBets[static_cast<std::size_t>(seat - 3)];
        }
    }
    // When turns are not taken, the user's stack already holds this money from the copy above.
    if (v.CloseRound) t.Bankroll = Money();
    return v;
}

LogRow TournamentLogRow(const std::array<Money, 6>& chips, const RowIdentity& who) {
    LogRow row;
    row.loguser = who.PlayerNumber;
    row.logsession = who.SessionCounter;
    row.trip = who.TripNumber;
    row.LogDate = who.Now;
    row.logbj = 'X';
    row.logrountstart = 0;
    for (std::size_t k = 0; k < chips.size(); ++k)
        row.logseatsmoney[k] = DoubledMoney(chips[k]);
    return row;
}

}  // namespace ovanta
