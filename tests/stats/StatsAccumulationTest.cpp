/*
 * Checks the totals RunStatsQuery builds from a sequence of log rows, and AddBetClass on its own.
 * Most tests write rows with the fixtures, pass them through Accumulate as one query and compare
 * single table cells. A hand's result is not stored in its row: it comes from the difference
 * between its bankroll and the one before, so the row order and the baseline row decide the
 * outcome. Rows hold half dollars and the accumulators quarter dollars, which is why expected
 * money goes through Dollars while BetClasses and Carry.LastBankroll are compared in row units.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StatsFixtures.h"
#include "stats/StatsAccumulators.h"

namespace ovanta {
namespace {

using testing::Checkpoint;
using testing::Hand;
using testing::HandSpec;
using testing::Opening;

// Money of the accumulators in quarter units: whole dollars x 4.
constexpr std::int64_t Dollars(std::int64_t d) {
    return 4 * d;
}

// Passes the rows as a single query, so one baseline applies to them all. The seat matters for
// logs that hold several seats; a log of one player leaves StatsSeat at 0 even with the default 3
// given here.
StatsAccumulators Accumulate(const StatsQueryRows& rows, std::int16_t seat = 3, StatsCarry carry = {}) {
    return RunStatsQuery({rows}, carry, seat);
}

// Adds up the tallies of all bet classes, so a hand is found whichever class it fell into.
// HandsDealt is a separate figure: the split test below expects 2 from three hand rows.
std::int64_t AllHands(const StatsAccumulators& a) {
    std::int64_t n = 0;
    for (const ResultTally& t : a.BetClass)
        n += t.Hands();
    return n;
}

TEST(StatsAccumulation, ASessionWithoutHandsGivesEmptyTablesAndItsOpeningBankroll) {
    const StatsAccumulators a = Accumulate({Checkpoint(0), Opening(500), Checkpoint(500)});
    EXPECT_EQ(AllHands(a), 0);
    EXPECT_EQ(a.HandsDealt, 0);
    EXPECT_EQ(a.BankrollStats[kStart], Dollars(500));
    // The leading checkpoint carries no money. If its 0 were taken as a bankroll, the low would be
    // 0 instead of $500.
    EXPECT_EQ(a.BankrollStats[kLow], Dollars(500));
    EXPECT_EQ(a.BankrollStats[kHigh], Dollars(500));
}

TEST(StatsAccumulation, TheBaselineRowIsNeverCountedEvenWhenItIsAHand) {
    const StatsAccumulators a =
        Accumulate({Checkpoint(1000), Hand({.Bankroll = 1010}), Hand({.Bankroll = 1000})});
    // The leading checkpoint does not serve as baseline, the hand at 1010 does. That leaves one
    // counted hand, 1010 to 1000.
    EXPECT_EQ(AllHands(a), 1);
    EXPECT_EQ(a.HandTypeMoney[kNormal][0], Dollars(-10));
    // The fixture leaves this hand's stat at 'W', yet it is a loss: the sign of the money decides,
    // not the letter.
    EXPECT_EQ(a.HandTypeLosses[kNormal][0], 1);
}

TEST(StatsAccumulation, LaterQueriesOfACustomScopeTakeTheirFirstRowAsBaseline) {
    const StatsAccumulators a = RunStatsQuery(
        {{Opening(1000), Hand({.Bankroll = 1010})}, {Hand({.Bankroll = 2000}), Hand({.Bankroll = 2030})}}, {},
        3);
    // The first query gives 1010 - 1000 = 10 and the second 2030 - 2000 = 30. Carrying 1010 over
    // into the second query would count its first hand too and add a false win of $990.
    EXPECT_EQ(AllHands(a), 2);
    EXPECT_EQ(a.HandTypeMoney[kNormal][0], Dollars(40));
}

TEST(StatsAccumulation, BetClassesKeepTheTenSmallestInOrder) {
    struct Case {
        std::vector<std::int64_t> bets;
        std::array<std::int64_t, 10> classes;
    };
    // Covers a repeated bet, which takes one slot (the second 10 adds nothing), both ways of
    // overflowing ten classes, and a bet of 0, which is a class like the others and sorts first.
    const std::vector<Case> cases{
        {{30, 10, 20, 10}, {10, 20, 30}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},  // larger than all: replaces the largest
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // in order, the largest drops
        {{20, 0}, {0, 20}},
    };
    for (const Case& c : cases) {
        std::array<std::int64_t, 11> classes{};
        int n = 0;
        for (const std::int64_t b : c.bets)
            AddBetClass(b, classes, n);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(classes[i], c.classes[i]) << "slot " << i << " of case starting " << c.bets.front();
        // The array has eleven slots for ten classes. The last must stay 0 even after an eleventh
        // distinct bet, because index 10 is the column for bets without a class.
        EXPECT_EQ(classes[10], 0);
    }
}

TEST(StatsAccumulation, ABetOutsideTheClassesLandsInColumnTen) {
    StatsQueryRows rows{Opening(1000)};
    // Every hand wins exactly its bet, so the money in a column tells which bets landed there.
    int bankroll = 1000;
    for (int bet = 1; bet <= 12; ++bet)
        rows.push_back(Hand({.Bankroll = bankroll += bet, .Bet = bet}));
    // $11 took the largest class's place ($10), then $12 took it from $11: neither has a class.
    const StatsAccumulators a = Accumulate(rows);
    // Classes are in row units: 24 is the $12 bet and 18 the $9 bet.
    EXPECT_EQ(a.BetClasses[9], 24);
    EXPECT_EQ(a.BetClasses[8], 18);
    // The hands of $10 and $11 share the column, 10 + 11 = 21. Both had a class for a while, so
    // hands must be matched against the final class list and not the one at their own row.
    EXPECT_EQ(a.HandTypeDecided[kNormal][10], 2);
    EXPECT_EQ(a.HandTypeMoney[kNormal][10], Dollars(21));
}

TEST(StatsAccumulation, ZeroBetRowLaterInTheLogCreatesAnEmptyClassZero) {
    const StatsAccumulators a =
        Accumulate({Opening(1000), Hand({.Bankroll = 1010}), Opening(1010), Hand({.Bankroll = 1020})});
    EXPECT_EQ(a.BetClasses[0], 0);
    EXPECT_EQ(a.BetClasses[1], 20);
    // The second Opening has no bet, so class 0 takes slot 0 and pushes the $10 class to slot 1.
    // The hand played before that row must move along, otherwise column 0 would still show one
    // decided hand.
    EXPECT_EQ(a.HandTypeDecided[kNormal][0], 0);
    EXPECT_EQ(a.HandTypeDecided[kNormal][1], 2);
}

TEST(StatsAccumulation, ResultsByHandType) {
    struct Case {
        const char* what;
        HandSpec hand;
        int row;
        std::int64_t money, decided, pushes, losses;
    };
    // All cases start at $1000. In the first, the bankroll falls by $5 and OverUnder, which is
    // doubled, puts those $5 on the side bet, so the hand itself is 0 and a push. In the last, $5
    // of insurance pays $10, so an unchanged bankroll means the hand lost $10.
    const std::vector<Case> cases{
        {"a side-bet loss alone is a push",
         {.Bankroll = 995, .side = '8', .OverUnder = -10},
         kNormal,
         0,
         0,
         1,
         0},
        {"a blackjack paid", {.Bankroll = 1015, .Hands = "ATv9", .bj = '3'}, kBJ, Dollars(15), 1, 0, 0},
        {"a pushed blackjack counts in neither count",
         {.Bankroll = 1000, .Hands = "ATv9", .bj = '3'},
         kBJ,
         0,
         0,
         0,
         0},
        {"a hard double lost", {.Bankroll = 980, .dd = 'H', .stat = 'L'}, kHardDD, Dollars(-20), 1, 0, 1},
        {"a soft double won", {.Bankroll = 1020, .dd = 'S'}, kSoftDD, Dollars(20), 1, 0, 0},
        {"a surrender", {.Bankroll = 995, .stat = 'S'}, kSurr, Dollars(-5), 1, 0, 1},
        {"insurance won, the hand lost",
         {.Bankroll = 1000, .ins = 'W', .stat = 'L'},
         kNormal,
         Dollars(-10),
         1,
         0,
         1},
    };
    for (const Case& c : cases) {
        const StatsAccumulators a = Accumulate({Opening(1000), Hand(c.hand)});
        const auto r = static_cast<std::size_t>(c.row);
        EXPECT_EQ(a.HandTypeMoney[r][0], c.money) << c.what;
        EXPECT_EQ(a.HandTypeDecided[r][0], c.decided) << c.what;
        EXPECT_EQ(a.HandTypePushes[r][0], c.pushes) << c.what;
        EXPECT_EQ(a.HandTypeLosses[r][0], c.losses) << c.what;
    }
}

TEST(StatsAccumulation, InsuranceGoesToItsRowAndOutOfTheHandsResult) {
    // Insurance lost ($5) and the hand won $10: bankroll +5.
    const StatsAccumulators a = Accumulate({Opening(1000), Hand({.Bankroll = 1005, .ins = 'L'})});
    EXPECT_EQ(a.HandTypeMoney[kInsure][0], Dollars(-5));
    EXPECT_EQ(a.HandTypeLosses[kInsure][0], 1);
    // The row for the hand gets 5 - (-5) = 10 dollars, so the two rows together still add up to
    // the bankroll change.
    EXPECT_EQ(a.HandTypeMoney[kNormal][0], Dollars(10));
    // The bet-class and count tables keep the whole result.
    EXPECT_EQ(a.BetClass[0].Won, Dollars(5));
}

TEST(StatsAccumulation, ACheckpointWithMoneyIsTheNextHandsBaseline) {
    const StatsAccumulators a =
        Accumulate({Opening(1000), Hand({.Bankroll = 1010}), Checkpoint(500), Hand({.Bankroll = 490})});
    // The win of $10 and the loss from 500 to 490 cancel out. Measured from 1010 instead of the
    // checkpoint, the second hand would lose $520.
    EXPECT_EQ(a.HandTypeMoney[kNormal][0], Dollars(0));
    EXPECT_EQ(a.HandTypeLosses[kNormal][0], 1);
    EXPECT_EQ(a.BankrollStats[kLow], Dollars(490));
    // The carry keeps the bankroll in row units, 2 x 490.
    EXPECT_EQ(a.Carry.LastBankroll, 980);
}

TEST(StatsAccumulation, CountsBeyondTwentyFourAreClampedAndRoundsBeyondTheTableSkipOnlyDepth) {
    const StatsAccumulators a = Accumulate(
        {Opening(1000), Hand({.Bankroll = 1010, .TrueCount = 30, .RunningCount = -30, .Round = 200}),
         Hand({.Bankroll = 1020, .TrueCount = -3, .Round = -1}), Hand({.Bankroll = 1030, .Round = 100})});
    // The slot is the count plus 25, so -3 goes to 22. Counts past 24 either way share the end
    // slots: 30 goes to 50 and -30 to 0.
    EXPECT_EQ(a.TrueCount[50].Wins, 1);
    EXPECT_EQ(a.RunningCount[0].Wins, 1);
    EXPECT_EQ(a.TrueCount[22].Wins, 1);
    EXPECT_EQ(a.Depth[100].Wins, 1);
    std::int64_t depthHands = 0;
    for (const ResultTally& t : a.Depth)
        depthHands += t.Hands();
    // Rounds 200 and -1 have no depth slot and round 100 still has one. The two skipped hands stay
    // in the other tables, as the total of 3 shows.
    EXPECT_EQ(depthHands, 1);
    EXPECT_EQ(AllHands(a), 3);
}

TEST(StatsAccumulation, FinishedStreaksByLength) {
    // W W L W L L L P W: streaks won 2, lost 1, won 1, lost 3; the last win is still running.
    const int results[] = {10, 10, -10, 10, -10, -10, -10, 0, 10};
    StatsQueryRows rows{Opening(1000)};
    int bankroll = 1000;
    for (const int r : results)
        rows.push_back(Hand({.Bankroll = bankroll += r}));
    const StatsAccumulators a = Accumulate(rows);
    EXPECT_EQ(a.WinStreakCounts[2], 1);
    // A streak is booked when it ends. This 1 is the lone fourth hand; counting the win still
    // running at the end would make it 2.
    EXPECT_EQ(a.WinStreakCounts[1], 1);
    EXPECT_EQ(a.LossStreakCounts[1], 1);
    EXPECT_EQ(a.LossStreakCounts[3], 1);
    // Loss totals are kept as positive amounts.
    EXPECT_EQ(a.LossStreakTotals[3], Dollars(30));
    EXPECT_EQ(a.WinStreakTotals[2], Dollars(20));
    EXPECT_EQ(a.LongestLossStreak, 3);
    EXPECT_EQ(a.WorstLossStreakMoney, Dollars(30));
}

TEST(StatsAccumulation, LongStreaksGoToTheLastSlot) {
    StatsQueryRows rows{Opening(1000)};
    int bankroll = 1000;
    for (int i = 0; i < 25; ++i)
        rows.push_back(Hand({.Bankroll = bankroll += 10}));
    // The loss closes the run of 25 wins; without it no finished streak would reach the table.
    // Slot 20 collects the longer ones, while LongestWinStreak keeps the true length.
    rows.push_back(Hand({.Bankroll = bankroll -= 10}));
    const StatsAccumulators a = Accumulate(rows);
    EXPECT_EQ(a.WinStreakCounts[20], 1);
    EXPECT_EQ(a.LongestWinStreak, 25);
}

TEST(StatsAccumulation, FirstTwoCardsCells) {
    const StatsAccumulators a = Accumulate(
        {Opening(1000), Hand({.Bankroll = 1010, .Hands = "TTv9"}), Hand({.Bankroll = 1025, .Hands = "A9v2"}),
         Hand({.Bankroll = 1015, .Hands = "AAvA"}), Hand({.Bankroll = 1015, .Hands = "96T v7"})});
    // The first index is the dealer's card less one, with the ace as 0. In the soft table an ace
    // with a card sits at that card's value less one (A,9 at 8) and a pair at nine plus its value
    // (A,A at 10, X,X at 19).
    EXPECT_EQ(a.FirstTwoSoft[8][19].Hands, 1);   // X,X against a 9
    EXPECT_EQ(a.FirstTwoSoft[1][8].Hands, 1);    // A,9 against a 2
    EXPECT_EQ(a.FirstTwoSoft[1][8].Won, 150.0);  // $15 in tenths
    EXPECT_EQ(a.FirstTwoSoft[0][10].Hands, 1);   // A,A against an ace
    EXPECT_EQ(a.FirstTwoSoft[0][10].Won, -100.0);
    // Hard totals sit at the total less two, so 15 is row 13. The third card of "96T v7" must not
    // change the cell.
    EXPECT_EQ(a.FirstTwoHard[6][13].Pushes, 1);  // 9,6 is hard 15 against a 7
    EXPECT_EQ(a.FirstTwoHard[6][13].Bet, 10.0);
}

TEST(StatsAccumulation, ASplitPairLandsOnceInItsPairRow) {
    // The split-off hand (logsplit "Y") comes first, then the hand it was split from.
    const StatsAccumulators a =
        Accumulate({Opening(1000), Hand({.Bankroll = 1010, .Hands = "8Tv6", .split = 'Y'}),
                    Hand({.Bankroll = 1000, .Hands = "83v6"}), Hand({.Bankroll = 1010, .Hands = "T7v6"})});
    const FirstTwoCell& pair = a.FirstTwoSoft[5][17];
    // Two rows make one entry: the bets add up to $20, and +10 and -10 cancel. The second row has
    // no split mark of its own and is tied to the pair by following the marked one.
    EXPECT_EQ(pair.Hands, 1);
    EXPECT_EQ(pair.Bet, 20.0);
    EXPECT_EQ(pair.Won, 0.0);
    EXPECT_EQ(a.FirstTwoHard[5][15].Hands, 1);  // the next hand is itself again
    EXPECT_EQ(a.HandsDealt, 2);
}

TEST(StatsAccumulation, DamagedHandTextsSkipOnlyTheFirstTwoCards) {
    StatsQueryRows rows{Opening(1000)};
    int bankroll = 1000;
    for (const char* text : {"Q7vZ", "", "A", "T7v", " "})
        rows.push_back(Hand({.Bankroll = bankroll += 10, .Hands = text}));
    // SetHands must wipe the default T7v9 given by the fixture. Cards left behind would show up as
    // a hard 17 in the sum below.
    StatsRow none = Hand({.Bankroll = bankroll += 10});
    none.SetHands("");
    rows.push_back(none);
    const StatsAccumulators a = Accumulate(rows);
    EXPECT_EQ(AllHands(a), 6);
    double ftc = 0;
    for (const auto& column : a.FirstTwoHard)
        for (const FirstTwoCell& c : column)
            ftc += static_cast<double>(c.Hands);
    EXPECT_EQ(ftc, 0.0);
}

TEST(StatsAccumulation, MoneyAtTheColumnLimitsDoesNotOverflow) {
    // The int32 minimum has no positive counterpart in 32 bits, and a thousand bankrolls of this
    // size far exceed 32 bits, so the sums need wider arithmetic. A wrapped total could turn
    // BankrollSum negative.
    StatsRow high = Hand({.Bankroll = 0});
    high.currentmoney = std::numeric_limits<std::int32_t>::max();
    high.logbet = std::numeric_limits<std::int32_t>::max();
    high.logoverunder = std::numeric_limits<std::int32_t>::min();
    high.logmarkers = std::numeric_limits<std::int32_t>::min();
    high.logsidebet = '8';
    high.logins = 'L';
    StatsQueryRows rows{Opening(0)};
    for (int i = 0; i < 1000; ++i)
        rows.push_back(high);
    const StatsAccumulators a = Accumulate(rows);
    EXPECT_EQ(AllHands(a), 1000);
    EXPECT_GT(a.BankrollSum, 0);
}

TEST(StatsAccumulation, RowsWithoutKindOrBetAreNoHands) {
    StatsRow noKind = Hand({.Bankroll = 1010});
    noKind.logbj = '\0';
    const StatsAccumulators a = Accumulate({Opening(1000), noKind, Hand({.Bankroll = 1010, .Bet = 0})});
    EXPECT_EQ(a.HandsDealt, 0);
}

// Kind 'X' marks the start of a tournament. As the first row after the leading checkpoint it also
// serves as the baseline.
StatsRow Tournament(int bankroll, int session) {
    StatsRow r = Checkpoint(bankroll);
    r.logbj = 'X';
    r.logsession = session;
    return r;
}

TEST(StatsAccumulation, ATwoHumanTournamentIsCountedForTheCheckedSeatOnly) {
    // Inside a tournament the Tips value carries the seat, so the rows of seats 3 and 4 alternate
    // here, and each query must pick out its own three.
    StatsQueryRows rows{Checkpoint(1000), Tournament(1000, 0)};
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Hand({.Bankroll = 1010 + i, .Tips = 3}));
        rows.push_back(Hand({.Bankroll = 990 - i, .Tips = 4}));
    }
    const StatsAccumulators seat4 = Accumulate(rows, 4);
    EXPECT_EQ(seat4.StatsSeat, 4);
    EXPECT_TRUE(seat4.Carry.MultiSeatLog);
    EXPECT_EQ(seat4.SeatHandCounts[4], 3);
    EXPECT_EQ(seat4.HandsDealt, 3);
    const StatsAccumulators seat3 = Accumulate(rows, 3);
    EXPECT_EQ(seat3.SeatHandCounts[3], 3);
}

TEST(StatsAccumulation, TipsOutsideATournamentSessionAreNoSeat) {
    // A tournament session, then an ordinary session whose hands carry a real tip.
    StatsQueryRows rows{Checkpoint(1000), Tournament(1000, 1), Hand({.Bankroll = 1010, .Tips = 4})};
    StatsRow ordinary = Checkpoint(500);
    ordinary.logsession = 2;
    rows.push_back(ordinary);
    for (int i = 0; i < 4; ++i) {
        StatsRow r = Hand({.Bankroll = 510 + 10 * i, .Tips = 1});
        r.logsession = 2;
        rows.push_back(r);
    }
    // Hand leaves the session at 0, so the seat 4 hand has to be moved into session 1 to belong to
    // its tournament. The checkpoint is left alone.
    for (StatsRow& r : rows)
        if (r.logsession == 0 && r.logbj != 'C') r.logsession = 1;
    const StatsAccumulators a = Accumulate(rows, 4);
    EXPECT_EQ(a.StatsSeat, 4);
    // One hand of seat 4 plus the four ordinary ones. Reading their tip of 1 as a seat would drop
    // them and leave 1.
    EXPECT_EQ(a.HandsDealt, 5);
}

TEST(StatsAccumulation, AOneHumanTournamentIsNotSplitBySeat) {
    const StatsAccumulators a = Accumulate({Checkpoint(1000), Tournament(1000, 0), Hand({.Bankroll = 1010}),
                                            Tournament(1010, 0), Hand({.Bankroll = 1000})});
    // The hands name no seat, so the requested seat 3 is not applied and both hands count.
    EXPECT_EQ(a.StatsSeat, 0);
    EXPECT_EQ(a.HandsDealt, 2);
}

}  // namespace
}  // namespace ovanta
