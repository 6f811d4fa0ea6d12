/*
 * Checks the chip table, which holds money by kind (18 of them) and by hand (49). Tests that move
 * or clear money build a table from a list of cells, run the operation and compare the whole table
 * with a second list. Seat s owns hands 6*s to 6*s+5, so seats 1 to 7 cover hands 6 to 47, while 0
 * to 5 and 48 belong to no seat.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "round/BetsTable.h"

namespace ovanta {
namespace {

Money WBetsTable(std::int64_t units) {
    return Money::FromWhole(units);
}

struct Cell {
    int kind;
    int hand;
    std::int64_t amount;
};

BetsTable TableWith(const std::vector<Cell>& cells) {
    BetsTable bets;
    for (const Cell& c : cells)
        bets(c.kind, c.hand) += WBetsTable(c.amount);
    return bets;
}

// Every cell not listed must be zero.
void ExpectOnly(const BetsTable& bets, const std::vector<Cell>& cells) {
    BetsTable expected = TableWith(cells);
    // All 18 * 49 = 882 cells are compared, so a chip moved to an unexpected place fails as surely
    // as a lost one.
    for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
        for (int hand = 0; hand < BetsTable::kHands; ++hand) {
            EXPECT_EQ(bets(kind, hand), expected(kind, hand)) << "kind " << kind << " hand " << hand;
        }
    }
}

TEST(BetsTable, ElementsLieAtKindTimes49PlusHand) {
    EXPECT_EQ(BetsTable::Position(0, 0), 0U);
    EXPECT_EQ(BetsTable::Position(2, 18), 2U * 49 + 18);
    EXPECT_EQ(BetsTable::Position(17, 48), 17U * 49 + 48);
}

TEST(BetsTable, IndexesOutsideTheTableAreRefused) {
    BetsTable bets;
    // Each pair has one bad index. A check of the flat position alone would miss two of them: (2,
    // 49) gives 147, the place of (3, 0), and (2, -1) gives 97, the place of (1, 48).
    const std::vector<std::pair<int, int>> outside = {{-1, 6}, {18, 6}, {2, -1}, {2, 49}};
    for (const auto& [kind, hand] : outside) {
        EXPECT_THROW(bets(kind, hand), std::out_of_range) << kind << ", " << hand;
        EXPECT_THROW(std::as_const(bets)(kind, hand), std::out_of_range);
    }
    // Seat 8 would begin at hand 48, which does exist in the table, so the seat number needs a
    // check of its own.
    EXPECT_THROW(bets.SeatTotal(0), std::out_of_range);
    EXPECT_THROW(bets.SeatTotal(8), std::out_of_range);
    EXPECT_THROW(bets.ClearSeat(8), std::out_of_range);
}

// The total covers the seat's six hands and leaves out kinds 6 and 7. Seat 3 owns hands 18 to 23,
// so the split case adds 10, 4 and 1 to 15, while hands 12 and 24 are the neighbours'.
TEST(BetsTable, SeatTotalCountsEveryKindButTips) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        int seat;
        std::int64_t total;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 3, 0},
        {"main bet and winnings", {{2, 18, 10}, {3, 18, 10}}, 3, 20},
        {"tips are the dealer's", {{2, 18, 10}, {6, 18, 5}, {7, 18, 5}}, 3, 10},
        {"insurance and side bets count", {{5, 18, 5}, {8, 18, 1}, {9, 18, 2}}, 3, 8},
        {"split hands and Multiple Action", {{2, 19, 10}, {12, 23, 4}, {17, 18, 1}}, 3, 15},
        {"other seats and hand 48 do not", {{2, 12, 10}, {2, 24, 10}, {2, 48, 10}}, 3, 0},
        {"seat 7 owns 42..47", {{2, 42, 1}, {0, 47, 2}, {2, 48, 50}}, 7, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableWith(c.cells).SeatTotal(c.seat), WBetsTable(c.total)) << c.name;
    }
}

// Gathering pools a seat's hands onto its first one in separate groups: kinds 0 to 4 end in kind
// 2, 10 to 13 in 12, and 14, 16 and 17 in 16. Kinds 5 to 9 stay on their own hand. Across hands 24
// to 26, six amounts of 10 and a 3 become 63 at (2, 24).
TEST(BetsTable, GatherStakesMakesWhatLiesOnTheCirclesTheNextMainBet) {
    struct Case {
        const char* name;
        std::vector<Cell> before;
        std::vector<Cell> after;
    };
    const std::vector<Case> cases = {
        {"a won bet rides", {{2, 18, 10}, {3, 18, 10}}, {{2, 18, 20}}},
        {"double stake, its winnings and a bonus ride",
         {{0, 6, 10}, {1, 6, 10}, {2, 6, 10}, {3, 6, 10}, {4, 6, 5}},
         {{2, 6, 45}}},
        {"three split hands gather on the first",
         {{2, 24, 10}, {3, 24, 10}, {2, 25, 10}, {0, 25, 10}, {1, 25, 10}, {2, 26, 10}, {4, 26, 3}},
         {{2, 24, 63}}},
        {"insurance, tips and side bets stay",
         {{2, 12, 10}, {5, 12, 5}, {6, 12, 1}, {7, 12, 1}, {8, 12, 2}, {9, 12, 3}, {6, 13, 1}},
         {{2, 12, 10}, {5, 12, 5}, {6, 12, 1}, {7, 12, 1}, {8, 12, 2}, {9, 12, 3}, {6, 13, 1}}},
        {"Multiple Action bets ride separately",
         {{2, 30, 10}, {10, 30, 5}, {11, 30, 5}, {12, 30, 10}, {13, 30, 10}, {16, 30, 10}, {17, 30, 10}},
         {{2, 30, 10}, {12, 30, 30}, {16, 30, 20}}},
        {"split Multiple Action bets gather into their own kinds",
         {{2, 31, 10}, {10, 31, 1}, {11, 31, 2}, {12, 31, 3}, {13, 31, 4}, {14, 32, 5}, {17, 32, 6}},
         {{2, 30, 10}, {12, 30, 10}, {16, 30, 11}}},
        {"seat 7 gathers, hand 48 is no seat's", {{2, 47, 10}, {2, 48, 10}}, {{2, 42, 10}, {2, 48, 10}}},
        {"the dealer's places are left alone", {{2, 0, 10}, {3, 4, 1}}, {{2, 0, 10}, {3, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BetsTable bets = TableWith(c.before);
        const Money total = bets.Total();
        bets.GatherStakes();
        ExpectOnly(bets, c.after);
        EXPECT_EQ(bets.Total(), total);
    }
}

// Works on one hand and, unlike gathering, keeps kind 0 apart: it takes in kinds 1 and 4 (10 + 10
// + 5 = 25), while kind 2 takes in kind 3 (10 + 15 = 25). Kinds 7, 11, 13, 15 and 17 each fold
// into the kind just below. Hand 20 keeps its 7.
TEST(BetsTable, MergeHandWinningsFoldsWinningsIntoStakes) {
    BetsTable bets = TableWith({{0, 19, 10},
                                {1, 19, 10},
                                {2, 19, 10},
                                {3, 19, 15},
                                {4, 19, 5},
                                {6, 19, 1},
                                {7, 19, 1},
                                {10, 19, 2},
                                {11, 19, 2},
                                {12, 19, 4},
                                {13, 19, 4},
                                {14, 19, 3},
                                {15, 19, 3},
                                {16, 19, 6},
                                {17, 19, 6},
                                {5, 19, 5},
                                {9, 19, 1},
                                {3, 20, 7}});
    // The seat total must hold too: the tip only moves from kind 7 to kind 6, and neither counts
    // in it.
    const Money seat = bets.SeatTotal(3);
    const Money total = bets.Total();
    bets.MergeHandWinnings(19);
    ExpectOnly(bets, {{0, 19, 25},
                      {2, 19, 25},
                      {6, 19, 2},
                      {10, 19, 4},
                      {12, 19, 8},
                      {14, 19, 6},
                      {16, 19, 12},
                      {5, 19, 5},
                      {9, 19, 1},
                      {3, 20, 7}});
    EXPECT_EQ(bets.SeatTotal(3), seat);
    EXPECT_EQ(bets.Total(), total);
}

TEST(BetsTable, ClearingForALayoutKeepsInsuranceTipsAndSideBets) {
    std::vector<Cell> before;
    for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
        for (int hand : {0, 5, 6, 29, 47, 48})
            before.push_back({kind, hand, 1});
    }
    BetsTable bets = TableWith(before);
    bets.ClearForLayout();
    std::vector<Cell> after;
    for (const Cell& c : before) {
        // A chip survives the first clearing if its hand is no seat's or its kind is 5 to 9.
        const bool seatHand = c.hand >= 6 && c.hand <= 47;
        if (!seatHand || (c.kind >= 5 && c.kind <= 9)) after.push_back(c);
    }
    ExpectOnly(bets, after);

    // Runs on the table already cleared above, so what it takes away here is kinds 5 to 9 on the
    // seat hands.
    bets.ClearSeatHands();
    std::vector<Cell> outsideSeats;
    for (const Cell& c : before) {
        if (c.hand < 6 || c.hand > 47) outsideSeats.push_back(c);
    }
    ExpectOnly(bets, outsideSeats);
}

TEST(BetsTable, ClearSeatEmptiesOnlyItsSixHands) {
    // Seat 2 owns hands 12 to 17, so 11 and 18 are its direct neighbours, and kind 17 shows that
    // the highest kind is emptied too.
    BetsTable bets = TableWith({{2, 11, 1}, {2, 12, 1}, {17, 17, 1}, {2, 18, 1}});
    bets.ClearSeat(2);
    ExpectOnly(bets, {{2, 11, 1}, {2, 18, 1}});
}

}  // namespace
}  // namespace ovanta
