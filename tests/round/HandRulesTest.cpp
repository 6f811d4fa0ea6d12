/*
 * Checks the rules that judge a hand by its cards: totals, doubling, splitting and the special
 * sevens factor. Most tests run a table of cases, setting fresh options for each and comparing one
 * call with the expected result. Totals and doubling work on card values, where tens and pictures
 * are 10 and the ace is 1; splitting also needs card codes, and the sevens use codes alone,
 * because a value cannot tell rank or suit. Two tests also read their cards from a TableModel by
 * starting slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/OptionNumbers.h"
#include "round/HandRules.h"
#include "round/TableModel.h"

namespace ovanta {
namespace {

// Fills a hand's ten places from the left and leaves the rest at 0, which counts as no card. The
// index is not checked, so a list may hold at most ten cards.
std::array<std::int16_t, 10> Places(const std::vector<int>& cards) {
    std::array<std::int16_t, 10> places{};
    int i = 0;
    for (int c : cards)
        places[static_cast<std::size_t>(i++)] = static_cast<std::int16_t>(c);
    return places;
}

// Here hard counts each ace as 1, while best raises aces to 11 as far as the limit allows.
struct TotalCase {
    std::vector<int> options;
    std::vector<int> cards;
    TotalFor who;
    int best;
    int hard;
};

TEST(TotalHand, BestAndHardTotalsOverTheOptions) {
    // Cards 1, 1 and 9 are hard 11, and raising one ace gives 21. Under Player22CountsAs21 the
    // player's 10, 6 and 6 become 21 in both totals, while the dealer keeps 22. SevenAndAHalf
    // counts in half points: 10 and 7 give 1 + 14 = 15, 7 and an ace give 14 + 2 = 16, and three
    // tens give 3.
    const std::vector<TotalCase> cases = {
        {{}, {1, 5, 5}, TotalFor::Player, 21, 11},
        {{}, {1, 1, 9}, TotalFor::Player, 21, 11},
        {{}, {1, 10}, TotalFor::Dealer, 21, 11},
        {{}, {1, 6}, TotalFor::Dealer, 17, 7},
        {{}, {1, 6, 10}, TotalFor::Player, 17, 17},
        {{}, {10, 6, 6}, TotalFor::Player, 22, 22},
        {{}, {}, TotalFor::Player, 0, 0},
        {{Opt::Player22CountsAs21}, {10, 6, 6}, TotalFor::Player, 21, 21},
        {{Opt::Player22CountsAs21}, {10, 6, 6}, TotalFor::Dealer, 22, 22},
        {{Opt::Player22CountsAs21}, {1, 1, 10, 10}, TotalFor::Player, 21, 21},
        {{Opt::Player22CountsAs21}, {1, 10}, TotalFor::Player, 21, 11},
        // The limit of 22 keeps both aces at 11, and that 22 counts as 21.
        {{Opt::Player22CountsAs21}, {1, 1}, TotalFor::Player, 21, 2},
        {{Opt::Player22CountsAs21}, {1, 1}, TotalFor::Dealer, 12, 2},
        {{Opt::Player22CountsAs21}, {1, 10, 10, 1}, TotalFor::Player, 21, 21},
        {{Opt::SevenAndAHalf}, {10, 7}, TotalFor::Player, 15, 15},
        {{Opt::SevenAndAHalf}, {7, 1}, TotalFor::Dealer, 16, 16},
        {{Opt::SevenAndAHalf, Opt::Player22CountsAs21}, {10, 10, 10}, TotalFor::Player, 3, 3},
    };
    for (const TotalCase& c : cases) {
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        const auto places = Places(c.cards);
        EXPECT_EQ(TotalHand(places, c.who, options), (HandTotals{c.best, c.hard}))
            << "case " << (&c - cases.data());
    }
}

TEST(TotalHand, ReadsTheHandsPlacesOfTheTable) {
    TableModel table;
    table.HandCardValues[60] = 1;
    table.HandCardValues[61] = 9;
    table.HandCardValues[70] = 10;  // the next hand
    // Hard 10 and best 20 show that reading stops before slot 70; the ten there would have made
    // the hard total 20.
    EXPECT_EQ(TotalHand(table, 60, TotalFor::Player, {}), (HandTotals{20, 10}));
    // A bad starting slot must raise an exception instead of reading outside the table.
    EXPECT_THROW(TotalHand(table, 475, TotalFor::Player, {}), std::out_of_range);
}

struct DoubleCase {
    int option;  // -1: no option on
    std::vector<int> cards;
    bool allowed;
};

TEST(MayDouble, FirstMatchingRowOfTheOptions) {
    // The hard rows reject a hand whose ace can count as 11, and the soft rows accept the ace in
    // either position. Cards 1 and 7 are soft 18, just below the 19 or 20 row, and with no option
    // on even a hard 11 is refused.
    const std::vector<DoubleCase> cases = {
        {-1, {5, 6}, false},
        {Opt::DoubleOn10Or11, {5, 6}, true},
        {Opt::DoubleOn10Or11, {4, 6}, true},
        {Opt::DoubleOn10Or11, {3, 6}, false},
        {Opt::DoubleOn10Or11, {1, 9}, false},  // soft 20 is not a hard 10
        {Opt::DoubleOn9, {5, 4}, true},
        {Opt::DoubleOn9, {3, 3, 3}, true},  // the cards only; callers judge the third card
        {Opt::DoubleOn9, {6, 4}, false},
        {Opt::DoubleOn8, {4, 4}, true},
        {Opt::DoubleOn8, {5, 4}, false},
        {Opt::DoubleOnAnySoft, {1, 2}, true},
        {Opt::DoubleOnAnySoft, {9, 1}, true},
        {Opt::DoubleOnAnySoft, {9, 2}, false},
        {Opt::DoubleOnSoft19Or20, {1, 8}, true},
        {Opt::DoubleOnSoft19Or20, {9, 1}, true},
        {Opt::DoubleOnSoft19Or20, {1, 7}, false},
        {Opt::DoubleOnAnyHard, {10, 6}, true},
        {Opt::DoubleOnAnyHard, {1, 6}, false},
        {Opt::SevenAndAHalf, {10, 10}, true},
    };
    for (const DoubleCase& c : cases) {
        OptionFlags options;
        // The -1 marker must not reach Set, as it is no option number.
        if (c.option >= 0) options.Set(c.option);
        const auto places = Places(c.cards);
        EXPECT_EQ(MayDouble(places, options), c.allowed) << "case " << (&c - cases.data());
    }
}

// Holds card codes rather than values, since a king and a queen share the value 10.
struct SplitCase {
    std::vector<int> options;
    int code1;
    int code2;
    bool allowed;
};

// Codes run in blocks of 13 per suit, starting at 1. Code 26 gives 25 % 13 + 1 = 13, a king capped
// to 10, and code 14 gives 13 % 13 + 1 = 1, an ace.
std::int16_t ValueOf(int code) {
    const int rank = (code - 1) % 13 + 1;
    return static_cast<std::int16_t>(rank > 10 ? 10 : rank);
}

TEST(MaySplit, PairsUnderTheOptions) {
    constexpr int K = 13, Q = 12, A = 1, Kh = 26, Ah = 14;
    // SplitTensMustBeSameValue compares ranks: king and queen fail, two kings of different suits
    // pass. Under SevenAndAHalf the threes (codes 3 and 16) and aces may split, but the fours and
    // kings may not, and NoAceSplits still bars the aces.
    const std::vector<SplitCase> cases = {
        {{}, K, Q, true},
        {{Opt::SplitTensMustBeSameValue}, K, Q, false},
        {{Opt::SplitTensMustBeSameValue}, K, Kh, true},
        {{}, K, Kh, true},
        {{}, 8, 9, false},
        {{}, A, Ah, true},
        {{Opt::NoAceSplits}, A, Ah, false},
        {{Opt::NoAceSplits, Opt::SevenAndAHalf}, A, Ah, false},
        {{Opt::SevenAndAHalf}, A, Ah, true},
        {{Opt::SevenAndAHalf}, 3, 16, true},
        {{Opt::SevenAndAHalf}, 4, 17, false},
        {{Opt::SevenAndAHalf}, K, Kh, false},
    };
    for (const SplitCase& c : cases) {
        OptionFlags options;
        for (int n : c.options)
            options.Set(n);
        EXPECT_EQ(MaySplit(ValueOf(c.code1), ValueOf(c.code2), static_cast<std::int16_t>(c.code1),
                           static_cast<std::int16_t>(c.code2), options),
                  c.allowed)
            << "case " << (&c - cases.data());
    }
}

TEST(SpecialSevensFactor, TableOfOutcomes) {
    struct Case {
        int c1, c2, c3, factor;
    };
    // Codes 7, 20 and 33 are sevens of three suits. The first card must be a seven, else the
    // factor is 0. A lone seven gives 4, a pair 51 or, with equal codes, 101, and three sevens 501
    // or, with equal codes, 5001. A third card that is no seven leaves the pair's factor
    // unchanged.
    const std::vector<Case> cases = {
        {8, 7, 7, 0},   {7, 8, 0, 4},     {7, 20, 0, 51},  {7, 20, 5, 51},     {7, 7, 0, 101},
        {7, 7, 9, 101}, {7, 20, 33, 501}, {7, 7, 20, 501}, {20, 20, 20, 5001}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialSevensFactor(static_cast<std::int16_t>(c.c1), static_cast<std::int16_t>(c.c2),
                                      static_cast<std::int16_t>(c.c3)),
                  c.factor)
            << c.c1 << " " << c.c2 << " " << c.c3;
    }
    TableModel table;
    table.HandCardCodes[70] = 7;
    table.HandCardCodes[71] = 7;
    // The table form takes the starting slot and reads codes from there; two equal sevens at 70
    // and 71 give the matching pair's factor.
    EXPECT_EQ(SpecialSevensFactor(table, 70), 101);
}

}  // namespace
}  // namespace ovanta
