#include <gtest/gtest.h>

#include "stats/DiyTable.h"

#include <algorithm>
#include <string>

namespace ovanta {
namespace {

// Money in whole dollars, stored doubled as in the Log.
DiyLogRow C(std::int16_t casino, int bankroll) {
    DiyLogRow r;
    r.logbj = 'C';
    r.logcasnam = casino;
    r.currentmoney = 2 * bankroll;
    return r;
}

struct H {
    int Bankroll = 0;  // after the hand
    int Bet = 10;
    char bj = 'N';
    char dd = 'N';
    char stat = 'W';
    char ins = 'N';
    char side = 'N';
    int OverUnder = 0;
    int Seat = 0;
};

DiyLogRow Hand(const H& h) {
    DiyLogRow r;
    r.logbj = h.bj;
    r.currentmoney = 2 * h.Bankroll;
    r.logbet = 2 * h.Bet;
    r.logdd = h.dd;
    r.logstat = h.stat;
    r.logins = h.ins;
    r.logsidebet = h.side;
    r.logoverunder = 2 * h.OverUnder;
    r.tips = h.Seat;
    return r;
}

DiyLogRow Tournament() {
    DiyLogRow r;
    r.logbj = 'X';
    return r;
}

std::string Casino(std::int16_t n) {
    return n == 1 ? "Golden Nugget" : n == 2 ? "Bellagio" : "";
}

std::string Seat(int n) {
    return "Seat" + std::to_string(n);
}

std::string Cell(const DiySummaryRow& row, const char* header) {
    const auto& headers = DiyHeaders();
    const auto at = std::find(headers.begin(), headers.end(), header);
    return row.Cells[static_cast<std::size_t>(at - headers.begin())];
}

TEST(DiyTable, OneRowPerCasinoVisitAndTotals) {
    const std::vector<DiyLogRow> log{
        C(1, 1000),
        Hand({1010, 10}),                 // won 10
        Hand({990, 10, 'N', 'H', 'L'}),   // hard double lost 20
        Hand({1005, 10, '3'}),            // blackjack won 15
        Hand({1005, 10, 'N', 'N', 'P'}),  // push
        Hand({1000, 10, 'N', 'N', 'S'}),  // surrender
        C(2, 500),                        // a fresh bankroll...
        C(1, 500),                        // ...and a second checkpoint: the casino of the last
        Hand({510, 10}),
    };
    const DiyTable table = BuildDiyTable(log, Casino, Seat);
    ASSERT_EQ(table.Rows.size(), 3u);
    const DiySummaryRow& first = table.Rows[0];
    EXPECT_EQ(first.Cells[0], "Golden Nugget ");
    EXPECT_EQ(Cell(first, "Hands"), "5");
    EXPECT_EQ(Cell(first, "Start"), "1000");
    EXPECT_EQ(Cell(first, "Min Bank"), "990");
    EXPECT_EQ(Cell(first, "Max Bank"), "1010");
    EXPECT_EQ(Cell(first, "Won"), "0");
    EXPECT_EQ(Cell(first, "$Hard DD"), "-20");
    EXPECT_EQ(Cell(first, "#BJ"), "1");
    EXPECT_EQ(Cell(first, "%BJ"), "100.00%");
    EXPECT_EQ(Cell(first, "%Surr"), "0.00%");
    EXPECT_EQ(Cell(first, "#Normal"), "2");  // a win and a push
    EXPECT_EQ(Cell(first, "%Normal"), "100.00%");
    EXPECT_EQ(Cell(first, "%Insure"), "");
    EXPECT_EQ(Cell(first, "Wagered"), "60");  // the double counts twice
    EXPECT_EQ(Cell(first, "+Streak #"), "1");
    EXPECT_EQ(Cell(first, "-Streak #"), "1");

    // The next row starts from the end of the last, so the fresh bankroll shows in its result.
    const DiySummaryRow& second = table.Rows[1];
    EXPECT_EQ(second.Cells[0], "Golden Nugget ");
    EXPECT_EQ(Cell(second, "Start"), "1000");
    EXPECT_EQ(Cell(second, "End Bank"), "510");
    EXPECT_EQ(Cell(second, "Won"), "-490");
    EXPECT_EQ(table.Rows[2].Cells[0], "TOTALS ");
    EXPECT_EQ(Cell(table.Rows[2], "Hands"), "6");
    EXPECT_TRUE(table.HasTotals);
}

TEST(DiyTable, FirstRowAndRowsWithoutBets) {
    const std::vector<DiyLogRow> log{
        Hand({1000, 10}),                 // the first row only sets the start
        Hand({1000, 0}),                  // an opening row: no bet
        Hand({1020, 20}), C(9999, 1020),  // a checkpoint of a casino that does not exist
    };
    const DiyTable table = BuildDiyTable(log, Casino, Seat);
    ASSERT_EQ(table.Rows.size(), 2u);
    const DiySummaryRow& row = table.Rows[0];
    EXPECT_EQ(row.Cells[0], " ");
    EXPECT_EQ(Cell(row, "Hands"), "2");
    EXPECT_EQ(Cell(row, "Min Bet"), "0");
    EXPECT_EQ(Cell(row, "Max Bet"), "20");
    EXPECT_EQ(Cell(row, "Avg Bet"), "10");  // 20 over two counted rows
    EXPECT_EQ(Cell(row, "Win Rate"), "100%");
    EXPECT_EQ(Cell(row, "#Normal"), "1");

    const DiyTable nothing = BuildDiyTable({C(1, 100), Hand({100, 0})}, Casino, Seat);
    ASSERT_EQ(nothing.Rows.size(), 2u);
    EXPECT_EQ(Cell(nothing.Rows[0], "Win Rate"), "0");
    EXPECT_TRUE(BuildDiyTable({C(1, 100), C(2, 100)}, Casino, Seat).Rows.empty());
    EXPECT_TRUE(BuildDiyTable({}, Casino, Seat).Rows.empty());
}

TEST(DiyTable, InsuranceAndSideBets) {
    const std::vector<DiyLogRow> log{
        C(1, 1000),
        // Insurance lost (5) and the hand won 10: the bankroll rose by 5.
        Hand({1005, 10, 'N', 'N', 'W', 'L'}),
        // A side bet won 8 and the hand lost 10.
        Hand({1003, 10, 'N', 'N', 'L', 'N', 'Y', 8}),
    };
    const DiySummaryRow row = BuildDiyTable(log, Casino, Seat).Rows[0];
    EXPECT_EQ(Cell(row, "$Insure"), "-5");
    EXPECT_EQ(Cell(row, "%Insure"), "0.00%");
    EXPECT_EQ(Cell(row, "$Normal"), "0");  // +10 and -10
    EXPECT_EQ(Cell(row, "$Side"), "8");
    EXPECT_EQ(Cell(row, "Wagered"), "33");  // 10 + 5 insurance, 10 + the side bet's 8
}

TEST(DiyTable, MultiPlayerLogGetsARowPerSeat) {
    const std::vector<DiyLogRow> log{
        C(1, 1000),
        Hand({1010, 10}),
        C(2, 1000),
        Tournament(),
        Hand({1020, 20, 'N', 'N', 'W', 'N', 'N', 0, 3}),
        Hand({990, 10, 'N', 'N', 'L', 'N', 'N', 0, 4}),
        C(2, 1000),  // passed over once seats are summarised
        Hand({1040, 20, 'N', 'N', 'W', 'N', 'N', 0, 3}),
    };
    const DiyTable table = BuildDiyTable(log, Casino, Seat);
    EXPECT_TRUE(table.MultiPlayer);
    EXPECT_FALSE(table.HasTotals);
    ASSERT_EQ(table.Rows.size(), 3u);  // seat 5 played nothing: no row
    EXPECT_EQ(table.Rows[0].Cells[0], "Golden Nugget ");
    EXPECT_EQ(table.Rows[1].Cells[0], "Seat3");
    EXPECT_EQ(Cell(table.Rows[1], "Hands"), "2");
    EXPECT_EQ(table.Rows[2].Cells[0], "Seat4");
    EXPECT_EQ(Cell(table.Rows[2], "Hands"), "1");
}

TEST(DiyTable, SortsNumbersAsNumbers) {
    std::vector<DiySummaryRow> rows(3);
    const char* hands[] = {"9", "100", "25"};
    for (std::size_t i = 0; i < 3; ++i) {
        rows[i].Cells[1] = hands[i];
        rows[i].Numbers[1] = std::stod(hands[i]);
        rows[i].Cells[0] = "c" + std::to_string(i);
    }
    SortDiyRows(rows, {1, 0});
    EXPECT_EQ(rows[0].Cells[1], "9");
    EXPECT_EQ(rows[1].Cells[1], "25");
    EXPECT_EQ(rows[2].Cells[1], "100");
}

TEST(DiyTable, CountsPast16Bits) {
    std::vector<DiyLogRow> log{C(1, 1000)};
    for (int i = 0; i < 40000; ++i)
        log.push_back(Hand({1000 + 10 * (i + 1), 10}));
    const DiyTable table = BuildDiyTable(log, Casino, Seat);
    EXPECT_EQ(Cell(table.Rows[0], "Hands"), "40000");
    EXPECT_EQ(Cell(table.Rows[0], "+Streak #"), "40000");
}

}  // namespace
}  // namespace ovanta
