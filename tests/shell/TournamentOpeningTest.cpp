/*
 * Checks what a tournament board offers when it opens, judged by the round and the minutes already
 * played. Running builds a board state; OpenTournament then corrects that state in place and
 * returns the captions and the eight board values. The tests therefore look at the state after the
 * call as well as at the result.
 */
#include "shell/TournamentOpening.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

TournamentBoardState Running(std::int16_t round, std::int16_t minutes) {
    TournamentBoardState s;
    s.TournamentRound = round;
    s.MinutesPlayed = minutes;
    s.RoundLength = 30;
    s.Rounds = 3;
    s.BuyIn = Money::FromWhole(500);
    s.SeatBankrolls = {Money::FromCents(72550), Money::FromWhole(100), Money(), Money(), Money(), Money()};
    return s;
}

TEST(TournamentOpening, OffersTheStartThatFitsTheTournamentsState) {
    struct Case {
        std::int16_t Round, Minutes;
        const char* Go;
        const char* Status;
        std::int16_t RoundAfter, MinutesAfter;
    } const cases[] = {
        {3, 30, "Start", " Press START to begin new tournament ", 0, 0},  // the last round is over
        {3, 31, "Start", " Press START to begin new tournament ", 0, 0},
        {2, 12, "Restart", " Press RESTART to continue round ", 2, 12},
        {2, 34, "Next", " Press NEXT to begin round ", 2, 30},  // clamped to the round's length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Round << "/" << c.Minutes);
        TournamentBoardState s = Running(c.Round, c.Minutes);
        const TournamentOpening o = OpenTournament(s);
        EXPECT_EQ(o.GoCaption, c.Go);
        EXPECT_EQ(o.StatusText, c.Status);
        EXPECT_EQ(s.TournamentRound, c.RoundAfter);
        EXPECT_EQ(s.MinutesPlayed, c.MinutesAfter);
        // The first seat's 725.50 is shown without its cents. Values 0 to 5 are the seats, 6 is
        // the round and 7 the minutes, both as corrected.
        EXPECT_EQ(o.BoardValues[0], "725");  // the seats keep their chips
        EXPECT_EQ(o.BoardValues[6], std::to_string(c.RoundAfter));
        EXPECT_EQ(o.BoardValues[7], std::to_string(c.MinutesAfter));
    }
}

TEST(TournamentOpening, ANewTournamentGivesTheBuyInToTheSeatsTakingPart) {
    // At round 0 the leftover 17 minutes go back to 0. Seats 0 and 2 take part and get the buy-in
    // of 500, while seat 1 loses its old 100.
    TournamentBoardState s = Running(0, 17);
    s.TournamentMode = 1;
    s.SeatPlayers = {true, false, true, false, false, false};
    const TournamentOpening o = OpenTournament(s);
    EXPECT_EQ(o.GoCaption, "Start");
    EXPECT_EQ(o.StatusText, " Press START to begin tournament ");
    EXPECT_EQ(o.CountLabel, "Hand");
    EXPECT_EQ(s.MinutesPlayed, 0);
    EXPECT_EQ(s.SeatBankrolls[0], Money::FromWhole(500));
    EXPECT_EQ(s.SeatBankrolls[1], Money());
    const std::array<std::string, 8> board = {"500", "0", "500", "0", "0", "0", "0", "0"};
    EXPECT_EQ(o.BoardValues, board);
}

}  // namespace
}  // namespace ovanta
