/*
 * Checks the dealer probability grid: for each up card, the chance of the dealer ending on 17 to
 * 21 or going bust. CalculateDealerGrid reads the count texts, stores the counts, and fills Cells
 * or sets Message. The tests compare it with worked examples, run the enumeration beneath it
 * against infinite-deck tables, and cover odd input, refusals and absent up cards. Counting a
 * shoe's cards and laying out the display texts come last.
 */
#include "calculators/DealerGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace ovanta {
namespace {

// Slot v holds card value v + 1, so slot 9 takes the tens, jacks, queens and kings: 16 a deck
// against 4 for the others. ShowValueCounts must run before a calculation, which reads the texts
// and refuses an empty one.
DealerGridState Shoe(int decks, bool h17) {
    DealerGridState s;
    for (int v = 0; v < 10; ++v)
        s.ValueCounts[v] = static_cast<std::int16_t>(v == 9 ? 16 * decks : 4 * decks);
    ShowValueCounts(s);
    s.HitSoft17 = h17;
    return s;
}

// Rows 17, 18, 19, 20, 21, bust of one up card's column.
using Column = std::array<const char*, 6>;

// Takes the up card as its value, 1 to 10, while Cells is indexed from 0 by up card first and then
// by result row.
void ExpectColumn(const DealerGridState& s, int up, const Column& want) {
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(s.Cells[up - 1][row], want[row]) << "up " << up << " row " << row;
}

TEST(DealerGrid, WorkedExamples) {
    DealerGridState one = Shoe(1, false);
    CalculateDealerGrid(one);
    ASSERT_EQ(one.Message, "");
    ExpectColumn(one, 6, {".1669", ".1065", ".1072", ".1007", ".0979", ".4208"});
    ExpectColumn(one, 10, {".1144", ".1129", ".1147", ".3289", ".1149", ".2143"});

    DealerGridState h17 = Shoe(1, true);
    CalculateDealerGrid(h17);
    // Same numbers as with the dealer standing on soft 17: a soft 17 is an ace counted as 11 plus
    // 6, and a ten already exceeds that 6.
    ExpectColumn(h17, 10, {".1144", ".1129", ".1147", ".3289", ".1149", ".2143"});
    ExpectColumn(h17, 1, {".0561", ".1410", ".1415", ".1437", ".3773", ".1404"});

    DealerGridState six = Shoe(6, false);
    CalculateDealerGrid(six);
    EXPECT_EQ(six.Cells[5][5], ".4228");
    ExpectColumn(six, 1, {".1300", ".1308", ".1306", ".1309", ".3622", ".1155"});
    ExpectColumn(six, 7, {".3692", ".1379", ".0784", ".0787", ".0738", ".2619"});
}

// The published infinite-deck tables (a dealer blackjack counted in 21), against the largest
// counts the boxes take.
TEST(DealerGrid, LargestCountsApproachTheInfiniteDeck) {
    const Column s17[10] = {
        {".1308", ".1308", ".1308", ".1308", ".3616", ".1153"},
        {".1398", ".1349", ".1297", ".1240", ".1180", ".3536"},
        {".1350", ".1305", ".1256", ".1203", ".1147", ".3739"},
        {".1305", ".1259", ".1214", ".1165", ".1112", ".3945"},
        {".1223", ".1223", ".1177", ".1131", ".1082", ".4164"},
        {".1654", ".1063", ".1063", ".1017", ".0972", ".4232"},
        {".3686", ".1378", ".0786", ".0786", ".0741", ".2623"},
        {".1286", ".3593", ".1286", ".0694", ".0694", ".2447"},
        {".1200", ".1200", ".3508", ".1200", ".0608", ".2284"},
        {".1114", ".1114", ".1114", ".3422", ".1114", ".2121"},
    };
    // Differs from the first table for up cards 1 to 6 only. From 7 upward the up card alone is
    // more than the 6 that goes with an ace in a soft 17.
    const Column h17[10] = {
        {".0575", ".1432", ".1432", ".1432", ".3740", ".1389"},
        {".1301", ".1365", ".1313", ".1257", ".1196", ".3567"},
        {".1263", ".1320", ".1271", ".1218", ".1162", ".3767"},
        {".1224", ".1273", ".1228", ".1179", ".1126", ".3971"},
        {".1184", ".1229", ".1184", ".1138", ".1089", ".4177"},
        {".1148", ".1148", ".1148", ".1103", ".1057", ".4395"},
        {".3686", ".1378", ".0786", ".0786", ".0741", ".2623"},
        {".1286", ".3593", ".1286", ".0694", ".0694", ".2447"},
        {".1200", ".1200", ".3508", ".1200", ".0608", ".2284"},
        {".1114", ".1114", ".1114", ".3422", ".1114", ".2121"},
    };
    for (bool hit : {false, true}) {
        CardCounts big;
        // Keeps the real ratio of four tens to one of each other value, in counts so large that
        // drawing a few cards hardly shifts the odds.
        for (int v = 0; v < 10; ++v)
            big[v] = v == 9 ? 32000 : 8000;
        for (int up = 1; up <= 10; ++up) {
            // A fresh copy for each up card, because the enumeration expects the up card to be out
            // of the counts already.
            CardCounts left = big;
            --left[CardSlot(up)];
            const std::array<double, 6> p = EnumerateDealerDraws(left, up, hit);
            const Column& want = (hit ? h17 : s17)[up - 1];
            for (int row = 0; row < 6; ++row)
                EXPECT_NEAR(p[row], std::stod(want[row]), 0.0002) << hit << " up " << up << " row " << row;
        }
    }
}

TEST(DealerGrid, CountsAreReadAsTheBoxesShowThem) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The sign is dropped, spaces are ignored and fractions are rounded with halves going to even,
    // so 2.5 becomes 2. The box text is rewritten to match the count used.
    for (const Case& c : {Case{"-3", "3"}, Case{"2.6", "3"}, Case{"2.5", "2"}, Case{" 7 ", "7"}}) {
        DealerGridState s = Shoe(1, false);
        s.Text[2] = c.text;
        CalculateDealerGrid(s);
        EXPECT_EQ(s.Message, "") << c.text;
        EXPECT_EQ(s.Text[2], c.shown) << c.text;
        EXPECT_EQ(std::to_string(s.ValueCounts[2]), c.shown);
    }
}

TEST(DealerGrid, RefusalsKeepTheLastResults) {
    struct Case {
        std::array<int, 10> counts;
        bool removeUp;
        const char* message;
    };
    // Five cards are too few. With removeUp set, one card comes off before the check, so six count
    // as five and a single card as none.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, false, "Not enough cards"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, "No cards"},
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, true, "Not enough cards"},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, "No cards"},
    };
    for (const Case& c : cases) {
        DealerGridState s = Shoe(1, false);
        // A good calculation first, so that there are results a refusal could wrongly overwrite.
        CalculateDealerGrid(s);
        const auto before = s.Cells;
        for (int v = 0; v < 10; ++v)
            s.Text[v] = std::to_string(c.counts[v]);
        s.RemoveUpcard = c.removeUp;
        CalculateDealerGrid(s);
        EXPECT_EQ(s.Message, c.message);
        EXPECT_EQ(s.Cells, before);
    }
    struct Bad {
        const char* text;
        const char* message;
    };
    // A number too large for 32 bits is still reported as too many cards, not as a bad character.
    // The stored count stays at 4 and FocusBox points at the faulty box.
    for (const Bad& b : {Bad{"abc", "Non-numeric character found."}, Bad{"", "Non-numeric character found."},
                         Bad{"40000", "Too many cards."}, Bad{"99999999999", "Too many cards."}}) {
        DealerGridState s = Shoe(1, false);
        s.Text[4] = b.text;
        CalculateDealerGrid(s);
        EXPECT_EQ(s.Message, b.message) << b.text;
        EXPECT_EQ(s.FocusBox, 4) << b.text;
        EXPECT_EQ(s.ValueCounts[4], 4) << b.text;
        EXPECT_EQ(s.Cells[0][0], "") << b.text;
    }
}

TEST(DealerGrid, MissingUpCardShowsZeros) {
    DealerGridState noAces = Shoe(1, false);
    noAces.Text[0] = "0";
    CalculateDealerGrid(noAces);
    ASSERT_EQ(noAces.Message, "");
    ExpectColumn(noAces, 1, {".0000", ".0000", ".0000", ".0000", ".0000", ".0000"});
    EXPECT_NE(noAces.Cells[5][5], ".0000");

    // One card of a value, and that card is the dealer's up card on the table.
    DealerGridState removed = Shoe(1, false);
    // Taking the up card off leaves no nine, so the column is zero just as if the value had been
    // absent from the start.
    removed.Text[8] = "1";
    removed.RemoveUpcard = true;
    CalculateDealerGrid(removed);
    ExpectColumn(removed, 9, {".0000", ".0000", ".0000", ".0000", ".0000", ".0000"});
    EXPECT_NE(removed.Cells[9][5], ".0000");
}

TEST(DealerGrid, ShoeCountsAndGridTexts) {
    // Cards are numbered 1 to 52 in suits of 13, and 0 is a dealt slot. 1 and 14 are aces; 11, 12,
    // 13 and 52 all count as tens.
    std::array<std::int16_t, 8> shoe = {1, 14, 0, 11, 12, 13, 52, 60};  // 60 is damaged
    const auto counts = CountShoeValues(shoe.data(), static_cast<int>(shoe.size()));
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[9], 4);
    EXPECT_EQ(counts[1], 0);

    DealerGridState s = Shoe(1, false);
    CalculateDealerGrid(s);
    // The texts are one flat list, 11 to a row: row * 11 + column. Two heading rows come before
    // the results, so row 7, column 6 shows Cells[5][5].
    const auto grid = DealerGridTexts(s);
    EXPECT_EQ(grid[1], "Dealer Up Card");
    EXPECT_EQ(grid[11], "Results");
    EXPECT_EQ(grid[11 + 1], "Ace");
    EXPECT_EQ(grid[7 * 11], "Bust");
    EXPECT_EQ(grid[7 * 11 + 6], ".4208");
}

}  // namespace
}  // namespace ovanta
