/*
 * Compares the round and its played count with their limits to pick one of four openings, changes
 * the state for that case, and only then fills the boards from it.
 */
#include "shell/TournamentOpening.h"

namespace ovanta {

TournamentOpening OpenTournament(TournamentBoardState& s) {
    TournamentOpening o;
    o.CountLabel = s.TournamentMode == 1 ? "Hand" : "Minutes";
    if (s.TournamentRound != 0) {
        if (s.MinutesPlayed >= s.RoundLength && s.TournamentRound >= s.Rounds) {
            // The bankrolls stay as the last round left them; with the round now 0, another call
            // would take the outer else and hand out buy-ins.
            s.TournamentRound = 0;
            s.MinutesPlayed = 0;
            o.GoCaption = "Start";
            o.StatusText = " Press START to begin new tournament ";
        } else if (s.MinutesPlayed < s.RoundLength) {
            o.GoCaption = "Restart";
            o.StatusText = " Press RESTART to continue round ";
        } else {
            // An overrun is cut back: 32 played of 30 shows as 30.
            s.MinutesPlayed = s.RoundLength;
            o.GoCaption = "Next";
            o.StatusText = " Press NEXT to begin round ";
        }
    } else {
        o.GoCaption = "Start";
        s.MinutesPlayed = 0;
        o.StatusText = " Press START to begin tournament ";
        for (std::size_t seat = 0; seat < s.SeatBankrolls.size(); ++seat)
            s.SeatBankrolls[seat] = s.SeatPlayers[seat] ? s.BuyIn : Money();
    }
    for (std::size_t seat = 0; seat < s.SeatBankrolls.size(); ++seat)
        o.BoardValues[seat] = std::to_string(s.SeatBankrolls[seat].TruncatedWhole());
    o.BoardValues[6] = std::to_string(s.TournamentRound);
    o.BoardValues[7] = std::to_string(s.MinutesPlayed);
    return o;
}

}  // namespace ovanta
