/*
 * Seats the tournament's players, settles their chips and builds the log rows for a round's start.
 * SetupTournamentSeats fills the seat kinds through SeatTournamentPlayers, then works out turn
 * taking and the board texts, while RoundStartChips chooses between a fresh bankroll and chips
 * kept from earlier rounds. Both copy the outcome into RoundStartBankrolls. The row builders read
 * SeatBankrolls as it stands, so the chips must be settled before they are called.
 */
#include "table_input/TournamentTable.h"

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr int kOrdinaryPlay = 2;
constexpr int kUserHand = 24;

Money TournamentBankroll(const PlayerRecord& p) {
    return Money::FromWhole(p.TournamentSettings.BuyIn);
}

// Needs a seat of 1 or more: seat 0 would become -1 and wrap to a huge index.
std::size_t At(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

}  // namespace

// The range test comes first, so a seat outside 1..6 answers false without touching the array.
bool SeatInPlay(const PlayerRecord& player, int seat) {
    return seat >= 1 && seat <= 6 && player.SeatEnabled[At(seat)] != 0;
}

bool SeatIsHuman(const PlayerRecord& player, int seat) {
    return seat >= 1 && seat <= 6 && player.SeatPlayers.Who[At(seat)] == 2;
}

std::int64_t WholeChips(Money chips) {
    return chips.RoundedWhole();
}

void SeatTournamentPlayers(const PlayerRecord& player, TableModel& table) {
    // Everything starts empty, so a seat in play whose Who value is neither 1 nor 2 stays empty as
    // well.
    table.SeatKinds.fill(SeatKind::Empty);
    for (int seat = 1; seat <= 6; ++seat) {
        if (!SeatInPlay(player, seat)) continue;
        const std::int16_t who = player.SeatPlayers.Who[At(seat)];
        if (who == 1) table.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] = SeatKind::Computer;
        if (who == 2) table.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] = SeatKind::Human;
    }
    // Hand 24 is the first spot whatever kind its seat has; hands 18 and 30 count only when a
    // human was just seated there, else the spot is 0.
    table.UserSpots.First = kUserHand;
    table.UserSpots.Second = table.SeatKinds[18] == SeatKind::Human ? std::int16_t{18} : std::int16_t{0};
    table.UserSpots.Third = table.SeatKinds[30] == SeatKind::Human ? std::int16_t{30} : std::int16_t{0};
}

TournamentSeating SetupTournamentSeats(PlayerRecord& p, TableModel& t) {
    TournamentSeating seating;
    t.HumanPlayers = 0;
    t.TurnTaking = false;
    if (p.TournamentMode == kOrdinaryPlay) return seating;
    SeatTournamentPlayers(p, t);
    // Humans are counted at seats 3, 4 and 5 only, and this count decides turn taking.
    for (const int seat : {3, 4, 5})
        if (SeatInPlay(p, seat) && SeatIsHuman(p, seat)) ++seating.HumanPlayers;
    if (seating.HumanPlayers >= 2) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        p.SecretBetAllowed = 0;
    }
    // RotateFirstBet brings turn taking even with a single human.
    seating.TurnTaking = seating.HumanPlayers >= 2 || p.RotateFirstBet != 0;
    t.HumanPlayers = seating.HumanPlayers;
    t.TurnTaking = seating.TurnTaking;
    t.Bankroll = TournamentBankroll(p);
    for (int seat = 1; seat <= 6; ++seat) {
        Money& chips = t.SeatBankrolls[At(seat)];
        // Index 3 is seat 4, the user's. Once a round has been played, its chips replace the
        // buy-in set above and the seats' own chips are only read.
        if (p.TournamentRound != 0)
            t.Bankroll = t.SeatBankrolls[3];
        else
            chips = SeatInPlay(p, seat) ? t.Bankroll : Money();
        seating.Board[At(seat)] = std::to_string(chips.TruncatedWhole());
        t.RoundStartBankrolls[At(seat)] = chips;
    }
    SetOption(p, Opt::DealerErrors, false);
    return seating;
}

// The match is exact, including case. Start and Next give the same action, so RoundStartChips
// needs its firstRound argument to tell them apart.
GoAction GoActionOf(const std::string& caption) {
    if (caption == "Pause") return GoAction::Pause;
    if (caption == "Continue") return GoAction::Continue;
    if (caption == "Restart") return GoAction::Restart;
    if (caption == "Start" || caption == "Next") return GoAction::StartRound;
    return GoAction::None;
}

void RoundStartChips(const PlayerRecord& p, bool firstRound, TableModel& t) {
    const Money bankroll = TournamentBankroll(p);
    const bool keep = !firstRound && GetOption(p, 147);  // "Keep Bankroll"
    if (!keep) {
        t.Bankroll = bankroll;
        for (int seat = 1; seat <= 6; ++seat)
            t.SeatBankrolls[At(seat)] = SeatInPlay(p, seat) ? bankroll : Money();
    } else {
        // Only a balance of exactly zero starts again with the buy-in; any other amount carries
        // over. The result goes back to seat 4 so that rack and seat agree.
        t.Bankroll = t.SeatBankrolls[3] != Money() ? t.SeatBankrolls[3] : bankroll;
        t.SeatBankrolls[3] = t.Bankroll;
        // Worked out from the buy-in and not from the seat's own chips, so earlier wins and losses
        // drop out: a buy-in of 1000 and an increment of 100 give 1200 when TournamentRound is 2.
        const Money computer =
            bankroll + Money::FromWhole(p.TournamentSettings.Increment) * p.TournamentRound;
        for (int seat = 1; seat <= 6; ++seat) {
            // Seat 4 was settled above and is exempt from the computer's amount. Other humans in
            // play match neither branch and so keep their chips.
            if (!SeatInPlay(p, seat))
                t.SeatBankrolls[At(seat)] = Money();
            else if (seat != 4 && !SeatIsHuman(p, seat))
                t.SeatBankrolls[At(seat)] = computer;
        }
    }
    // Copied last so that the round's starting chips match whichever path ran.
    for (int seat = 1; seat <= 6; ++seat)
        t.RoundStartBankrolls[At(seat)] = t.SeatBankrolls[At(seat)];
}

LogRow TournamentCheckpointRow(const PlayerRecord& p, std::int16_t playerNumber, const TableModel& t,
                               const LogTimestamp& now) {
    LogRow row;
    row.logbj = 'C';
    row.currentmoney = DoubledMoney(t.SeatBankrolls[3]);
    row.logsidebet = 'N';
    row.logdd = 'N';
    row.logsplit = 'N';
    row.logins = 'N';
    row.logcasnam = p.CasinoNumber;
    row.loguser = playerNumber;
    row.logsession = p.SessionCounter;
    row.trip = p.TripNumber;
    row.LogDate = now;
    return row;
}

LogRow TournamentRoundRow(const PlayerRecord& p, std::int16_t playerNumber, const TableModel& t,
                          const LogTimestamp& now) {
    LogRow row;
    row.logbj = 'X';
    // The row's own array sets the count, so SeatBankrolls must have at least that many entries.
    for (std::size_t i = 0; i < row.logseatsmoney.size(); ++i)
        row.logseatsmoney[i] = DoubledMoney(t.SeatBankrolls[i]);
    row.logrountstart = 0;
    row.loguser = playerNumber;
    row.logsession = p.SessionCounter;
    row.trip = p.TripNumber;
    row.LogDate = now;
    return row;
}

}  // namespace ovanta
