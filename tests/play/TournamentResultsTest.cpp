/*
 * Checks how a tournament round is judged and how the table's money is brought into that
 * judgement. The TournamentRound tests fill a standing by hand and read the verdict: status text,
 * button caption, and whether the round or the tournament ends. The TournamentRoundEnd tests start
 * one step earlier, from a table with stacks and bets; EndTournamentRound counts the hand, gathers
 * the chips into the standing, judges it and writes the stacks back. Chips are listed by seat, so
 * index 3 is seat 4, the user's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/TournamentResults.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

std::array<Money, 6> Chips(std::array<int, 6> whole) {
    std::array<Money, 6> chips{};
    for (std::size_t k = 0; k < whole.size(); ++k)
        chips[k] = Money::FromWhole(whole[k]);
    return chips;
}

// A fixed-hands round of 60 hands, judged once the 61st hand is counted; the user at seat 4.
TournamentStanding Judged(std::array<int, 6> chips) {
    TournamentStanding s;
    s.FixedHands = true;
    s.RoundLength = 60;
    // With FixedHands this counts hands, not minutes. 61 is the lowest count that ends a round of
    // 60, so tests of a round still in progress must lower it.
    s.MinutesPlayed = 61;
    s.TournamentRound = 1;
    // Three rounds in all, so a case with round 3 is judged as the final and rounds 1 and 2 as
    // promotions.
    s.TournamentRounds = 3;
    s.SeatChips = Chips(chips);
    s.SeatNames = {"Ann", "Bob", "Cy", "You", "Dee", "Eve"};
    return s;
}

TEST(TournamentRound, OneHumanPlaceDecidesTheOutcome) {
    struct Case {
        const char* name;
        std::array<int, 6> chips;
        int round;
        bool twoAdvance, firstRoundTwo, reentry, reentryUsed;
        const char* status;
        GoCaption go;
        bool ends;
    };
    // The four flags in each row are two advance, two advance in the first round, re-entry
    // allowed, re-entry used. The user holds 900 in every row, and the other stacks set the place:
    // 950 at seat 2 makes the user second, and 910 at seat 5 as well makes the user third.
    const Case cases[] = {
        {"first place promoted",
         {100, 200, 300, 900, 400, 0},
         1,
         false,
         false,
         false,
         false,
         " Round complete, you have been promoted to the next round.",
         GoCaption::Next,
         false},
        {"a tie with the leader counts for the user",
         {100, 900, 300, 900, 400, 0},
         3,
         false,
         false,
         false,
         false,
         " Tournament complete, you have won!",
         GoCaption::Start,
         false},
        {"second advances in the first round under 144",
         {100, 950, 300, 900, 400, 0},
         1,
         false,
         true,
         false,
         false,
         " Round complete, you have been promoted to the next round.",
         GoCaption::Next,
         false},
        {"second is out in the second round",
         {100, 950, 300, 900, 400, 0},
         2,
         false,
         true,
         false,
         false,
         " Round complete, you have been eliminated. ",
         GoCaption::Start,
         true},
        {"re-entered once",
         {100, 950, 300, 900, 400, 0},
         2,
         false,
         false,
         true,
         false,
         " Round complete, you have lost and re-entered. ",
         GoCaption::Next,
         false},
        {"no second re-entry",
         {100, 950, 300, 900, 400, 0},
         2,
         false,
         false,
         true,
         true,
         " Round complete, you have been eliminated. ",
         GoCaption::Start,
         true},
        {"second place in the last round",
         {100, 950, 300, 900, 400, 0},
         3,
         true,
         false,
         false,
         false,
         " Tournament complete, you took second place",
         GoCaption::Start,
         false},
        {"third is out even with two advancing",
         {100, 950, 300, 900, 910, 0},
         1,
         true,
         true,
         false,
         false,
         " Round complete, you have been eliminated. ",
         GoCaption::Start,
         true},
    };
    for (const Case& c : cases) {
        TournamentStanding s = Judged(c.chips);
        s.TournamentRound = c.round;
        s.TwoPlayersAdvance = c.twoAdvance;
        s.TwoPlayersFirstRound = c.firstRoundTwo;
        s.ReentryAllowed = c.reentry;
        s.ReentryUsed = c.reentryUsed;
        const TournamentVerdict v = JudgeTournamentRound(s);
        EXPECT_TRUE(v.RoundOver) << c.name;
        EXPECT_EQ(v.Status, c.status) << c.name;
        EXPECT_EQ(v.Go, c.go) << c.name;
        // True only in the rows where the user is eliminated. Winning or coming second in the last
        // round leaves it false, although the status says the tournament is complete.
        EXPECT_EQ(v.TournamentEnds, c.ends) << c.name;
        // A re-entry is spent only when it is allowed, still unused and what carries the user on.
        // Among these rows that is "re-entered once" alone.
        EXPECT_EQ(v.UseReentry, c.reentry && !c.reentryUsed && v.Go == GoCaption::Next) << c.name;
        EXPECT_TRUE(v.CloseRound) << c.name;
    }
}

TEST(TournamentRound, SeveralHumansNameTheWinner) {
    struct Case {
        std::array<int, 6> chips;
        const char* status;
    };
    const Case cases[] = {
        {{100, 700, 300, 500, 0, 0}, " Tournament complete, Bob wins. "},
        {{100, 700, 300, 700, 0, 0}, " Tournament complete with a tie. "},
        {{0, 0, 0, 0, 0, 0}, " Tournament complete, no winners. "},
    };
    for (const Case& c : cases) {
        TournamentStanding s = Judged(c.chips);
        // With two human players the verdict ends the tournament even though the standing is still
        // at round 1 of 3. The leader is named from SeatNames: 700 at index 1 is Bob.
        s.HumanPlayers = 2;
        const TournamentVerdict v = JudgeTournamentRound(s);
        EXPECT_EQ(v.Status, c.status);
        EXPECT_TRUE(v.HideWinnerPanel);
        EXPECT_TRUE(v.TournamentEnds);
        EXPECT_EQ(v.Go, GoCaption::Start);
    }
}

TEST(TournamentRound, RoundGoesOnUntilItsHandsOrMinutesAreUsed) {
    struct Case {
        bool fixedHands;
        int played;
        bool over;
    };
    // Fixed hands: judged once more hands than the length were counted; timed: at the length.
    const Case cases[] = {{true, 60, false}, {true, 61, true}, {false, 59, false}, {false, 60, true}};
    for (const Case& c : cases) {
        // The chips stay the same in every case and no seat stands alone with money, so only the
        // count against the length of 60 decides.
        TournamentStanding s = Judged({100, 200, 300, 900, 400, 0});
        s.FixedHands = c.fixedHands;
        s.MinutesPlayed = c.played;
        EXPECT_EQ(JudgeTournamentRound(s).RoundOver, c.over) << c.fixedHands << " " << c.played;
    }
    TournamentStanding going = Judged({100, 200, 300, 900, 400, 0});
    going.MinutesPlayed = 10;
    const TournamentVerdict v = JudgeTournamentRound(going);
    // While the round goes on, the verdict asks for the human seats' bets to be taken from their
    // stacks, and there is neither a status to show nor a round to close.
    EXPECT_TRUE(v.TakeHumanSeatBets);
    EXPECT_TRUE(v.Status.empty());
    EXPECT_FALSE(v.CloseRound);
}

TEST(TournamentRound, EliminationsBeforeTheEnd) {
    struct Case {
        std::array<int, 6> chips;
        const char* status;
        GoCaption go;
        bool ends;
    };
    const Case cases[] = {
        {{0, 0, 0, 500, 0, 0},
         " Other players eliminated, you are promoted to the next round. ",
         GoCaption::Next,
         false},
        {{0, 10, 0, 0, 0, 0}, " You have been eliminated. ", GoCaption::Start, true},
        {{0, 0, 0, 0, 0, 0},
         " You have tied and will be promoted to the next round. ",
         GoCaption::Next,
         false},
    };
    for (const Case& c : cases) {
        TournamentStanding s = Judged(c.chips);
        // Far below the length of 60, so a verdict here can come only from who still has chips. In
        // order: the user alone has some, another seat has some and the user none, nobody has any.
        s.MinutesPlayed = 10;
        const TournamentVerdict v = JudgeTournamentRound(s);
        // RoundOver tells only that the hands or minutes are used up. An early elimination leaves
        // it false and still sets CloseRound, so a caller must look at both.
        EXPECT_FALSE(v.RoundOver);
        EXPECT_EQ(v.Status, c.status);
        EXPECT_EQ(v.Go, c.go);
        EXPECT_EQ(v.TournamentEnds, c.ends);
        EXPECT_TRUE(v.CloseRound);
    }
}

// The chips on the hands count in the seats' stacks once: a computer seat's leave the table, the
// user's ride on the circle while the bankroll stays the rack's.
TEST(TournamentRoundEnd, ChipsCountInTheStacksAndTheUsersRide) {
    TableModel t;
    const std::array<Money, 6> stacks = Chips({100, 200, 0, 0, 50, 0});
    std::copy(stacks.begin(), stacks.end(), t.SeatBankrolls.begin());
    // Each seat owns six hands starting at six times its number: 6 to 11 for seat 1, 12 to 17 for
    // seat 2, and 24 is the first of seat 4.
    t.SeatKinds[24] = SeatKind::Human;
    t.Bankroll = Money::FromWhole(300);
    t.Bets(2, 6) = Money::FromWhole(10);  // seat 1 won: stake and winnings
    t.Bets(3, 6) = Money::FromWhole(10);
    t.Bets(2, 14) = Money::FromWhole(20);  // seat 2's split hand
    t.Bets(2, 24) = Money::FromWhole(25);  // the user's seat 4 won
    t.Bets(3, 24) = Money::FromWhole(25);
    t.Bets(2, 11) = Money::FromWhole(99);  // the sixth hand of a seat is not counted
    TournamentStanding s = Judged({});
    s.MinutesPlayed = 5;
    // The entries stand for seats 3, 4 and 5. The 50 is the user's stake and winnings still lying
    // on the circle.
    const std::array<Money, 3> shown = {Money(), Money::FromWhole(50), Money()};
    const TournamentVerdict v = EndTournamentRound(t, s, shown);
    EXPECT_FALSE(v.RoundOver);
    // The hand is counted before it is judged, so the 60 set further down is judged as 61.
    EXPECT_EQ(s.MinutesPlayed, 6);
    // Seat 1 has 100 + 10 + 10, seat 2 has 200 + 20. The user's 350 is the bankroll of 300 plus
    // the 50 on the circle, not the stack, which held 0 at the start.
    EXPECT_EQ(s.SeatChips, Chips({120, 220, 0, 350, 50, 0}));
    EXPECT_EQ(t.SeatBankrolls[0], Money::FromWhole(120));
    // The 350 judged less the 50 shown at the seat, so the stack agrees with the bankroll while
    // the bet rides.
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(300));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(300));
    // These bets are now in the stacks. Left on the table, they would be counted again at the end
    // of the next hand.
    EXPECT_EQ(t.Bets(2, 6) + t.Bets(3, 6) + t.Bets(2, 14), Money());
    EXPECT_EQ(t.Bets(2, 24) + t.Bets(3, 24), Money::FromWhole(50));
    EXPECT_EQ(t.Bets(2, 11), Money::FromWhole(99));
    const LogRow row = TournamentLogRow(s.SeatChips, RowIdentity{3, 12, 4, {}});
    EXPECT_EQ(row.logbj, 'X');
    EXPECT_EQ(row.loguser, 3);
    // The row holds doubled units: 120 is logged as 240 and 350 as 700.
    EXPECT_EQ(row.logseatsmoney, (std::array<std::int64_t, 6>{240, 440, 0, 700, 100, 0}));

    // The last hand of the round: judged with the user's money on the circle, and the bankroll is
    // cleared for the next round.
    s.MinutesPlayed = 60;
    // The same standing and table are used again, so this call also shows that the chips gathered
    // before are not added twice.
    const TournamentVerdict last = EndTournamentRound(t, s, shown);
    EXPECT_TRUE(last.RoundOver);
    EXPECT_EQ(last.Status, " Round complete, you have been promoted to the next round.");
    EXPECT_EQ(t.Bankroll, Money());
    // The round is over, so the shown 50 is not taken off and the stack keeps the full 350.
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(350));
}

TEST(TournamentRoundEnd, AHumanSeatsShownBetLeavesItsStackWhenTheRoundGoesOn) {
    TableModel t;
    const std::array<Money, 6> stacks = Chips({100, 200, 300, 400, 500, 0});
    std::copy(stacks.begin(), stacks.end(), t.SeatBankrolls.begin());
    t.Bankroll = Money::FromWhole(400);
    t.SeatKinds[18] = SeatKind::Human;     // seat 3
    t.SeatKinds[30] = SeatKind::Computer;  // seat 5: its bet is its own
    TournamentStanding s = Judged({});
    s.HumanPlayers = 2;
    s.MinutesPlayed = 5;
    // Seat 3 shows 25 and seat 5 shows 40. No bets are placed on the table in this test, so the
    // stacks can change only through these amounts.
    const std::array<Money, 3> shown = {Money::FromWhole(25), Money(), Money::FromWhole(40)};
    EXPECT_FALSE(EndTournamentRound(t, s, shown).RoundOver);
    // 300 - 25 for the human seat.
    EXPECT_EQ(t.SeatBankrolls[2], Money::FromWhole(275));
    // The 40 is not taken, because hand 30 is marked as a computer's; the seat kind decides, not
    // the amount shown.
    EXPECT_EQ(t.SeatBankrolls[4], Money::FromWhole(500));
}

}  // namespace
}  // namespace ovanta
