/*
 * Checks the order in which seats are asked for bets, and the rules around it: who counts as a
 * human player, the bet limits, who bets first and which old bets are wiped beforehand. Tables are
 * built from seat lists, and seat n owns first hand 6 x n, so seat 4 is slot 24. StartBettorWalk
 * has to run before any step is taken, since it sets the starting slot and, with rotation, moves
 * FirstToAct in the table. The walk object then carries the position between calls, so a walk that
 * stopped at a human can go on.
 */
#include <gtest/gtest.h>

#include "engine/OptionNumbers.h"
#include "round/BettorWalk.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

Money WBettorWalk(std::int64_t units) {
    return Money::FromWhole(units);
}

TEST(CountHumanPlayers, SeatsThreeToFiveProgrammedHumanAndInPlay) {
    // Four entries hold 2 but the count is 3, because index 0 lies outside the counted indices 2
    // to 4. The last call likewise ignores the 2s at indices 0 and 5.
    const std::array<std::int16_t, 6> who = {2, 1, 2, 2, 2, 1};
    EXPECT_EQ(CountHumanPlayers(who, {true, true, true, true, true, true}), 3);
    EXPECT_EQ(CountHumanPlayers(who, {true, true, false, true, true, true}), 2);
    EXPECT_EQ(CountHumanPlayers({2, 1, 1, 2, 1, 2}, {true, true, true, true, true, true}), 1);
}

TEST(ApplyHumansTournamentOptions, DealerWaitsForBetsWithTwoHumans) {
    OptionFlags run;
    run.Set(Opt::DealerDoesntWaitForBet);
    // One human must leave the option set and return false; the call with two humans relies on it
    // still being set to show that it gets cleared.
    EXPECT_FALSE(ApplyHumansTournamentOptions(run, 1));
    EXPECT_TRUE(run.On(Opt::DealerDoesntWaitForBet));
    EXPECT_TRUE(ApplyHumansTournamentOptions(run, 2));
    EXPECT_FALSE(run.On(Opt::DealerDoesntWaitForBet));
}

TEST(HumanBetLimitText, Limits) {
    const Money min = WBettorWalk(5);
    const Money max = WBettorWalk(500);
    EXPECT_EQ(HumanBetLimitText(Money(), min, max), "");  // sits the round out
    // Both limits are inclusive: 5 and 500 pass while 3 and 501 do not. The messages have a space
    // at each end, and the comparison includes them.
    EXPECT_EQ(HumanBetLimitText(WBettorWalk(3), min, max), " Bet below table minimum ");
    EXPECT_EQ(HumanBetLimitText(WBettorWalk(5), min, max), "");
    EXPECT_EQ(HumanBetLimitText(WBettorWalk(500), min, max), "");
    EXPECT_EQ(HumanBetLimitText(WBettorWalk(501), min, max), " Bet above table maximum ");
}

// Seats 1..7: kind and bankroll.
TableModel Table(std::initializer_list<std::tuple<int, std::int16_t, int>> seats) {
    TableModel table;
    for (const auto& [seat, kind, money] : seats) {
        table.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))] = kind;
        table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] = WBettorWalk(money);
    }
    return table;
}

constexpr auto H = SeatKind::Human;
constexpr auto K = SeatKind::Computer;

TEST(NextFirstBettor, AdvancesOneSeatSkippingEmptyAndBroke) {
    TableModel table = Table({{1, K, 100}, {2, K, 0}, {4, H, 100}, {7, K, 100}});
    table.FirstToAct[0] = 6;
    EXPECT_EQ(NextFirstBettor(table), 24);  // seat 2 broke, seat 3 empty
    table.FirstToAct[0] = 24;
    EXPECT_EQ(NextFirstBettor(table), 6);  // seat 7 never bets first
    // No seat from 1 to 6 can bet here, so the search falls back to slot 6 although seat 1 is
    // empty.
    TableModel nobody = Table({{7, K, 100}});
    nobody.FirstToAct[0] = 18;
    EXPECT_EQ(NextFirstBettor(nobody), 6);
}

// Collects steps up to and including the one that ends the walk or stops it at a human. The walk
// is taken by reference, so a second call resumes after the stop. The cap of 20 keeps a walk that
// fails to end from hanging the test.
std::vector<std::pair<BettorAction, int>> Walk(BettorWalk& walk, const TableModel& table, int humans,
                                               bool rotate) {
    std::vector<std::pair<BettorAction, int>> steps;
    for (int i = 0; i < 20; ++i) {
        const BettorStep s = NextBettorStep(walk, table, humans, rotate);
        steps.emplace_back(s.Action, s.Slot);
        if (s.Action == BettorAction::Done || s.Action == BettorAction::StopAtHuman) break;
    }
    return steps;
}

using A = BettorAction;
using Steps = std::vector<std::pair<BettorAction, int>>;

TEST(BettorWalk, OneHumanComputersBetInOrder) {
    TableModel table = Table({{2, K, 100}, {4, H, 100}, {5, K, 0}, {6, K, 100}, {7, K, 100}});
    BettorWalk walk = StartBettorWalk(table, false);
    EXPECT_EQ(table.PendingBetTurn, 1);
    // Without rotation a lone human gets a Skip at 24 instead of a stop. Computer seat 5 has no
    // money and is redrawn like an empty seat. Seat 7 has 100, yet the walk ends after slot 36.
    EXPECT_EQ(Walk(walk, table, 1, false), (Steps{{A::Redraw, 6},
                                                  {A::ComputerBets, 12},
                                                  {A::Redraw, 18},
                                                  {A::Skip, 24},
                                                  {A::Redraw, 30},
                                                  {A::ComputerBets, 36},
                                                  {A::Done, 0}}));
}

TEST(BettorWalk, StopsAtEachHumanAndResumesAfterIt) {
    TableModel table = Table({{1, K, 100}, {3, H, 100}, {4, H, 100}, {5, H, 0}});
    BettorWalk walk = StartBettorWalk(table, false);
    EXPECT_EQ(Walk(walk, table, 2, false),
              (Steps{{A::ComputerBets, 6}, {A::Redraw, 12}, {A::StopAtHuman, 18}}));
    // The position has already moved past the human at 18, so resuming does not stop there again.
    EXPECT_EQ(walk.NextBettor, 24);
    EXPECT_EQ(Walk(walk, table, 2, false), (Steps{{A::StopAtHuman, 24}}));
    // A broke human sits out without stopping the walk.
    EXPECT_EQ(Walk(walk, table, 2, false), (Steps{{A::Skip, 30}, {A::Redraw, 36}, {A::Done, 0}}));
}

TEST(BettorWalk, RotateFirstBetGoesRoundInTwoPasses) {
    TableModel table = Table({{1, K, 100}, {2, K, 100}, {3, K, 100}, {4, H, 100}, {5, K, 100}, {6, K, 100}});
    table.FirstToAct[0] = 12;
    BettorWalk walk = StartBettorWalk(table, true);
    EXPECT_EQ(table.FirstToAct[0], 18);
    EXPECT_EQ(table.PreviousFirstBettor, 12);
    // With rotation on, even a single human stops the walk, unlike the walk without rotation.
    EXPECT_EQ(Walk(walk, table, 1, true), (Steps{{A::ComputerBets, 18}, {A::StopAtHuman, 24}}));
    // The first pass runs on to 36 and the second covers 6 and 12, ending just before the first
    // bettor at 18, so no slot bets twice.
    EXPECT_EQ(Walk(walk, table, 1, true), (Steps{{A::ComputerBets, 30},
                                                 {A::ComputerBets, 36},
                                                 {A::SecondPassBegins, 0},
                                                 {A::ComputerBets, 6},
                                                 {A::ComputerBets, 12},
                                                 {A::Done, 0}}));
}

TEST(BettorWalk, StopInTheSecondPassEndsAfterIt) {
    TableModel table = Table({{1, K, 100}, {2, H, 100}, {3, K, 100}, {4, K, 100}});
    table.FirstToAct[0] = 12;
    BettorWalk walk = StartBettorWalk(table, true);
    EXPECT_EQ(walk.NextBettor, 18);
    Walk(walk, table, 1, true);  // 18 .. 36, then the second pass to the human at 12
    EXPECT_TRUE(walk.SecondPass);
    // The position now equals the first bettor's slot, so the second pass has nothing left and the
    // next step is Done.
    EXPECT_EQ(walk.NextBettor, 18);
    EXPECT_EQ(Walk(walk, table, 1, true), (Steps{{A::Done, 0}}));
}

TEST(BettorWalk, ClearingCoversSlotsTwelveToThirtySixOfComputersAndEmpties) {
    TableModel table = Table({{3, H, 100}, {4, K, 100}});
    for (int hand : {6, 12, 18, 24, 25, 36, 37}) {
        for (int k = 0; k <= 5; ++k)
            table.Bets(k, hand) = WBettorWalk(5);
    }
    // Slots 19 to 23 count as cleared although they belong to the human's seat, since just slot 18
    // carries the Human kind.
    const std::vector<int> cleared = ClearComputerBetsForWalk(table);
    EXPECT_EQ(cleared.size(), 25U - 1U);  // 12..36 less the human's first hand
    EXPECT_EQ(table.Bets(2, 24), Money());
    EXPECT_EQ(table.Bets(4, 25), Money());
    EXPECT_EQ(table.Bets(5, 24), WBettorWalk(5));  // insurance is not a betting-phase kind
    EXPECT_EQ(table.Bets(2, 18), WBettorWalk(5));
    EXPECT_EQ(table.Bets(2, 6), WBettorWalk(5));
    EXPECT_EQ(table.Bets(2, 37), WBettorWalk(5));
}

}  // namespace
}  // namespace ovanta
