/*
 * Checks the arithmetic behind the betting strategy windows without opening one. A cell code packs
 * a bet as units plus 1000 for each hand after the first, so 1002 is 2 units on two hands. The win
 * and loss tables are looked up by count level, of which there are 22, and by the total units of
 * the last bet, 1 to 50. The table tests follow a short ramp of rows as it is converted, completed
 * and extended with advanced entries. The spin tests check which value gives way when one control
 * moves.
 */
#include <gtest/gtest.h>

#include "betting/BetSpinRules.h"
#include "betting/BetTables.h"
#include "betting/SimpleBetModel.h"

namespace ovanta {
namespace {

// Rows (count <=0: 1 unit 1 hand), (1: 2 units 1 hand), (>=2: 2 units 2 hands).
BetStrategyRecord ThreeRowRamp() {
    BetStrategyRecord r;
    SetRange(r, 0, 2);
    const int units[] = {1, 2, 2}, hands[] = {1, 1, 2};
    for (int row = 1; row <= 3; ++row) {
        RowUnitsAt(r, row) = static_cast<std::int16_t>(units[row - 1]);
        RowHandsAt(r, row) = static_cast<std::int16_t>(hands[row - 1]);
    }
    r.ShuffleBetUnits = 1;
    r.ShuffleBetHands = 1;
    return r;
}

TEST(BetTables, ConversionOfTheStandardTable) {
    BetStrategyRecord r = ThreeRowRamp();
    ConvertStandardTable(r, 1);
    // Totals 1, 2 and 4 name the last-bet columns; level 2 is the last row.
    for (const int lastBet : {1, 2, 4}) {
        EXPECT_EQ(WinCell(r, 0, lastBet), 1);
        EXPECT_EQ(WinCell(r, 1, lastBet), 2);
        EXPECT_EQ(WinCell(r, 2, lastBet), 1002);
        EXPECT_EQ(LossCell(r, 2, lastBet), 1002);
    }
    // No row totals 3 units, so conversion alone leaves this column 0; StoreStandard is what fills
    // such gaps.
    EXPECT_EQ(WinCell(r, 2, 3), 0);
    EXPECT_EQ(r.SpotsNeeded, 2);
    EXPECT_EQ((ReachableLastBets(r)), (std::vector<int>{1, 2, 4}));
}

TEST(BetTables, CoverOptionsCapAndRaiseTheConvertedBets) {
    BetStrategyRecord large = ThreeRowRamp();
    large.NoLargeIncreases = -1;
    ConvertStandardTable(large, 1);
    // A last bet of 1 belongs to the first row, so the second row's bet, 2 units on one hand, is
    // the ceiling. The last row's 1002 comes down to 2.
    for (int level = 0; level <= 2; ++level)
        EXPECT_LE(WinCell(large, level, 1), 2) << level;
    EXPECT_EQ(WinCell(large, 2, 1), 2);
    EXPECT_EQ(WinCell(large, 2, 4), 1002);  // the last row has no row above it

    BetStrategyRecord win = ThreeRowRamp();
    win.NoDecreaseAfterWin = -1;
    ConvertStandardTable(win, 1);
    // The lower bet is raised to the last bet's total, written as 4 units on one hand and not as
    // the 1002 that made it. After a loss the bet may still drop to 1.
    EXPECT_EQ(WinCell(win, 0, 4), 4);
    EXPECT_EQ(WinCell(win, 1, 4), 4);
    EXPECT_EQ(LossCell(win, 0, 4), 1);

    BetStrategyRecord loss = ThreeRowRamp();
    loss.NoIncreaseAfterLoss = -1;
    ConvertStandardTable(loss, 1);
    EXPECT_EQ(LossCell(loss, 2, 1), 1);
    EXPECT_EQ(WinCell(loss, 2, 1), 1002);
}

// A row above 50 units leads to no column, and negative cells give no negative index.
TEST(BetTables, ConversionSkipsRowsOutsideOneRound) {
    BetStrategyRecord r = ThreeRowRamp();
    // 30 units on 2 hands total 60, over the 50 units a round may hold, so this row gives no
    // column. With the third row negative, the first row's total of 1 is the one column left.
    RowUnitsAt(r, 2) = 30;
    RowHandsAt(r, 2) = 2;
    RowUnitsAt(r, 3) = -4;
    r.ShuffleBetUnits = 0;  // no shuffle bet to fill in
    ConvertStandardTable(r, 1);
    EXPECT_EQ(WinCell(r, 0, 1), 1);
    EXPECT_EQ(WinCell(r, 2, 1), 0);  // negative codes are no entry
    for (int b = 1; b <= 50; ++b)
        EXPECT_EQ(WinCell(r, 0, b) != 0, b == 1) << b;
}

TEST(BetTables, ShuffleBetGetsTheFirstRowWhereNothingLeadsToIt) {
    BetStrategyRecord r = ThreeRowRamp();
    // No row totals 3, so the column for this last bet would stay empty. The first row's single
    // unit is put in at all 22 levels.
    r.ShuffleBetUnits = 3;
    r.ShuffleBetHands = 0;  // counts as one hand
    ConvertStandardTable(r, 1);
    for (int level = 0; level <= 21; ++level)
        EXPECT_EQ(WinCell(r, level, 3), 1) << level;
}

TEST(BetTables, CompletionRepeatsEdgesAndFillsFromTheNextLastBet) {
    BetStrategyRecord r = ThreeRowRamp();
    // StoreStandard goes further than ConvertStandardTable: column 3 is filled from column 4, the
    // next one with entries, and levels above 2 take the bets of level 2.
    StoreStandard(r, 1);
    EXPECT_EQ(WinCell(r, 21, 4), 1002);  // above the range: the last level
    EXPECT_EQ(WinCell(r, 1, 3), 2);      // last bet 3 plays as 4
    EXPECT_EQ(WinCell(r, 2, 50), 0);     // nothing above the highest bet
}

TEST(BetTables, NewAdvancedEntryAddsReachableRows) {
    BetStrategyRecord r = ThreeRowRamp();
    StoreStandard(r, 1);
    ASSERT_EQ(ReachableLastBets(r).back(), 4);
    // The entry is for last bet 1 after a win, with one text per level. 3x5 means 3 hands of 5
    // units: code 2005, total 15, which becomes a new last bet. Four last bets with a win row and
    // a loss row make the 8 rows below.
    StoreAdvanced(r, {{1, true, {"1", "3x5", "1002"}}}, 1);
    EXPECT_EQ(WinCell(r, 1, 1), 2005);
    EXPECT_EQ((ReachableLastBets(r)), (std::vector<int>{1, 2, 4, 15}));
    EXPECT_EQ(r.SpotsNeeded, 3);
    EXPECT_EQ(AdvancedRows(r).size(), 8u);
}

TEST(BetTables, CountCaptions) {
    BetStrategyRecord one;
    SetRange(one, 5, 5);
    // With a single level both edge marks fall on the same row, which gives the joined <=>=5. The
    // advanced header keeps just >=5.
    EXPECT_EQ(StandardCountLabels(one).Rows, (std::vector<std::string>{"<=>=5"}));
    EXPECT_EQ(AdvancedLevelHeaders(one).Count, (std::vector<std::string>{">=5"}));
    EXPECT_EQ(StandardCountLabels(one).Corner, "TC");

    BetStrategyRecord r = ThreeRowRamp();
    r.BetOnRunningCount = -1;
    const CountLabels labels = StandardCountLabels(r);
    EXPECT_EQ(labels.Rows, (std::vector<std::string>{"<=0", "1", ">=2"}));
    EXPECT_EQ(labels.Corner, "RC");
    const LevelHeaders headers = AdvancedLevelHeaders(r);
    EXPECT_EQ(headers.Count, (std::vector<std::string>{"<=0", "1", ">=2"}));
    EXPECT_EQ(headers.Kind.front(), "Running Count");

    const BetStrategyRecord empty;  // a new file: no count at all
    EXPECT_EQ(StandardCountLabels(empty).Rows, (std::vector<std::string>{""}));
    EXPECT_EQ(StandardCountLabels(empty).Corner, "");
    EXPECT_EQ(AdvancedLevelHeaders(empty).Kind.front(), "No Count");
}

TEST(BetTables, RangeFieldsFromAFileAreClamped) {
    BetStrategyRecord r;
    r.CountRowOffset = -7;  // would index before the tables
    r.CountRangeStart = 3;
    r.CountRangeEnd = 40;
    // ClampRange returns whether it changed the record. The range becomes -4 to 17 inclusive,
    // exactly the 22 levels the tables hold.
    EXPECT_TRUE(ClampRange(r));
    EXPECT_TRUE(RangeFits(r));
    EXPECT_EQ(RangeStartCount(r), -4);
    EXPECT_EQ(r.CountRangeEnd, 17);

    BetStrategyRecord wide;
    wide.CountRowOffset = 0;
    wide.CountRangeStart = 1;
    wide.CountRangeEnd = 32000;
    EXPECT_TRUE(ClampRange(wide));
    EXPECT_EQ(LevelCount(wide), 22);

    BetStrategyRecord fine = ThreeRowRamp();
    EXPECT_FALSE(ClampRange(fine));
    const BetStrategyRecord empty;
    EXPECT_TRUE(RangeFits(empty));
}

TEST(BetTables, LastHandDefaults) {
    BetStrategyRecord r;
    SetLastHandDefaults(r);
    EXPECT_EQ((std::vector<int>(r.LastHandRules.begin(), r.LastHandRules.begin() + 8)),
              (std::vector<int>{3, 3, 3, 3, 3, 3, 1, 0}));
    // Flags are stored as -1 for on. With this one set, the last two of the eight entries checked
    // turn to 2, the code for the last bet.
    r.SameBetAfterPush = -1;
    SetLastHandDefaults(r);
    EXPECT_EQ(r.LastHandRules[6], 2);
    EXPECT_EQ(r.LastHandRules[7], 2);
    EXPECT_EQ(LastHandChoiceOf("last bet"), 2);
    EXPECT_EQ(LastHandChoiceOf("Last Hand Status"), 3);
    EXPECT_EQ(LastHandChoiceOf("Tie"), -1);
}

TEST(BetSpinRules, ConfiguratorSpins) {
    const auto spins = [](int start, int end) {
        BetSpins v;
        v.Start = v.AdvStart = start;
        v.End = v.AdvEnd = end;
        return v;
    };
    // The end pulls the start (and the start the end) to at most 22 levels; pages mirror.
    BetSpins v = spins(10, 40);
    // The second argument names the control that moved, and the other end gives way: a moved end
    // gives 40 - 21 = 19, a moved start 5 + 21 = 26.
    BetSpinOutcome out = ApplyBetSpin(v, BetSpin::End);
    EXPECT_EQ(out.Values.Start, 19);
    EXPECT_EQ(out.Values.AdvStart, 19);
    EXPECT_EQ(out.Values.AdvEnd, 40);
    out = ApplyBetSpin(spins(5, 40), BetSpin::Start);
    EXPECT_EQ(out.Values.End, 26);
    out = ApplyBetSpin(spins(5, 40), BetSpin::AdvStart);
    EXPECT_EQ(out.Values.End, 26);
    // Past the other end: undone.
    out = ApplyBetSpin(spins(4, 3), BetSpin::Start);
    EXPECT_TRUE(out.Undone);
    EXPECT_EQ(out.Values.Start, 3);
    out = ApplyBetSpin(spins(4, 3), BetSpin::End);
    EXPECT_EQ(out.Values.End, 4);
    // Shuffle bet 10 with 5 hands is 50 units; one more step either way is undone.
    v = spins(0, 0);
    v.ShuffleBet = 10;
    v.ShuffleHands = 5;
    out = ApplyBetSpin(v, BetSpin::ShuffleHands);
    EXPECT_FALSE(out.Undone);
    EXPECT_EQ(out.Values.AdvShuffleHands, 5);
    // 11 x 5 is 55 units, so the bet goes back to 10. Further down, 10 x 6 on the advanced page
    // goes back to 5 hands in the same way.
    v.ShuffleBet = 11;
    out = ApplyBetSpin(v, BetSpin::ShuffleBet);
    EXPECT_TRUE(out.Undone);
    EXPECT_EQ(out.Values.ShuffleBet, 10);
    v.ShuffleBet = 10;
    v.AdvShuffleBet = 10;
    v.AdvShuffleHands = 6;
    out = ApplyBetSpin(v, BetSpin::AdvShuffleHands);
    EXPECT_TRUE(out.Undone);
    EXPECT_EQ(out.Values.AdvShuffleHands, 5);
}

TEST(BetSpinRules, SimpleRangeSpins) {
    // The flag tells which end moved, true for the start. From {0, 25} the start follows to 25 -
    // 21 = 4; from {-30, 0} the end follows to -30 + 21 = -9.
    EXPECT_EQ(ApplyRangeSpin({0, 25}, false).Values, (RangeSpins{4, 25}));
    EXPECT_EQ(ApplyRangeSpin({-30, 0}, true).Values, (RangeSpins{-30, -9}));
    const RangeSpinOutcome undone = ApplyRangeSpin({3, 2}, true);
    EXPECT_TRUE(undone.Undone);
    EXPECT_EQ(undone.Values, (RangeSpins{2, 2}));
}

TEST(SimpleBet, PreparedRecordBetsEachRowForEveryLastBet) {
    BetStrategyRecord r;
    r.StandardTable = -1;
    SetRange(r, 0, 1);
    RowUnitsAt(r, 1) = 1;
    RowHandsAt(r, 1) = 1;
    RowUnitsAt(r, 2) = 4;
    RowHandsAt(r, 2) = 2;
    PrepareSimpleRecord(r, false);
    // Unlike a converted table, a simple record bets by count alone: columns 1, 17 and 50 agree,
    // and level 21 repeats the second row's 1004, 4 units on two hands.
    for (const int b : {1, 17, 50}) {
        EXPECT_EQ(WinCell(r, 0, b), 1);
        EXPECT_EQ(WinCell(r, 1, b), 1004);
        EXPECT_EQ(LossCell(r, 1, b), 1004);
        EXPECT_EQ(WinCell(r, 21, b), 1004);
    }
    EXPECT_EQ(r.SpotsNeeded, 2);
    EXPECT_EQ(r.ResetAfterShuffle, 0);
}

}  // namespace
}  // namespace ovanta
