/*
 * Checks the player's stand, hit, double, split and surrender values from HandAnalysis. On a small
 * shoe they must equal a plain recursion, in which BestPlain draws cards and calls StandPlain for
 * each total it could stop on. On full shoes the tests look at well-known hands and at the
 * direction in which a rule change moves a value. The last test covers the shoes that
 * ShoeAtTrueCount builds for a wanted count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/HandAnalysis.h"
#include "analysis/StrategyAnalysis.h"

namespace ovanta {
namespace {

constexpr CardCounts kHandSmallShoe = {3, 3, 2, 4, 3, 3, 2, 2, 3, 12};

// Stand and best-play values computed again the plain way: every card drawn in turn, the
// dealer's odds from DealerFinalProbabilities of what is left.
double StandPlain(const CardCounts& left, int total, int upCard, bool h17) {
    if (total > 21) return -1.0;
    const DealerOdds d = DealerFinalProbabilities(left, upCard, h17);
    double ev = d.Final[kDealerBust];
    for (int f = 0; f < 5; ++f)
        ev += (17 + f < total ? 1.0 : (17 + f > total ? -1.0 : 0.0)) * d.Final[static_cast<std::size_t>(f)];
    return ev;
}

// Value of the better of standing and hitting, with the same choice made again after every card.
// The shoe is changed during the recursion but is back to its starting counts on return, which the
// callers' own loops rely on.
double BestPlain(CardCounts& left, int hard, int aces, int upCard, bool h17) {
    if (hard > 21) return -1.0;
    // hard counts every ace as 1, so an ace and a six have hard 7 and total 17.
    const int total = aces > 0 && hard + 10 <= 21 ? hard + 10 : hard;
    const double stand = StandPlain(left, total, upCard, h17);
    // 21 is not hit, which also cuts the recursion short.
    if (total == 21) return stand;
    double hit = 0.0;
    const int n = CardTotal(left);
    for (int v = 1; v <= 10; ++v) {
        const int k = left[static_cast<std::size_t>(CardSlot(v))];
        if (k == 0) continue;
        --left[static_cast<std::size_t>(CardSlot(v))];
        hit += static_cast<double>(k) / n * BestPlain(left, hard + v, aces + (v == 1), upCard, h17);
        ++left[static_cast<std::size_t>(CardSlot(v))];
    }
    return std::max(stand, hit);
}

TEST(HandAnalysisTest, StandHitAndDoubleMatchPlainRecursionOnASmallShoe) {
    struct Case {
        int card1, card2, up;
        bool h17;
    };
    for (const Case& c :
         {Case{10, 6, 10, false}, Case{9, 3, 4, true}, Case{1, 6, 3, true}, Case{5, 6, 1, false}}) {
        AnalysisRules rules;
        rules.HitSoft17 = c.h17;
        HandAnalysis analysis(rules, kHandSmallShoe);
        const HandValues v = analysis.TwoCardValues(c.card1, c.card2, c.up);
        // The two player cards and the up card leave the shoe before anything is computed: 37
        // cards become 34, and each draw is weighed against those 34.
        CardCounts left = kHandSmallShoe;
        for (int card : {c.card1, c.card2, c.up})
            --left[static_cast<std::size_t>(CardSlot(card))];
        const int hard = c.card1 + c.card2;
        const int aces = (c.card1 == 1) + (c.card2 == 1);
        const int total = aces > 0 && hard + 10 <= 21 ? hard + 10 : hard;
        EXPECT_NEAR(v.Stand, StandPlain(left, total, c.up, c.h17), 1e-12);
        double hit = 0.0;
        double dbl = 0.0;
        const int n = CardTotal(left);
        for (int value = 1; value <= 10; ++value) {
            const int k = left[static_cast<std::size_t>(CardSlot(value))];
            if (k == 0) continue;
            --left[static_cast<std::size_t>(CardSlot(value))];
            const int h = hard + value;
            const int a = aces + (value == 1);
            // A hit may go on drawing, so it is followed by BestPlain. A double gets exactly one
            // card, so it is followed by StandPlain at twice the bet.
            hit += static_cast<double>(k) / n * BestPlain(left, h, a, c.up, c.h17);
            dbl += 2.0 * k / n * StandPlain(left, a > 0 && h + 10 <= 21 ? h + 10 : h, c.up, c.h17);
            ++left[static_cast<std::size_t>(CardSlot(value))];
        }
        EXPECT_NEAR(v.Hit, hit, 1e-12) << c.card1 << "," << c.card2 << " v " << c.up;
        EXPECT_NEAR(v.Double, dbl, 1e-12);
        // Surrender gives up half the bet whatever the cards, so it can be compared exactly.
        EXPECT_EQ(v.Surrender, -0.5);
    }
}

TEST(HandAnalysisTest, SixDeckValuesOfWellKnownHands) {
    AnalysisRules rules;  // six decks, S17, doubling after splits, late surrender
    HandAnalysis analysis(rules, FullShoe(6));
    // 16 against a ten: hitting beats standing by about half a percent; surrender beats both.
    const HandValues sixteen = analysis.TwoCardValues(10, 6, 10);
    EXPECT_NEAR(sixteen.Stand, -0.541, 0.002);
    EXPECT_NEAR(sixteen.Hit - sixteen.Stand, 0.0063, 0.002);
    EXPECT_EQ(ChooseBest(sixteen).Play, kPlaySurrender);
    // Eights split against a ten; aces split against a six; 11 against a six doubles.
    EXPECT_EQ(ChooseBest(analysis.TwoCardValues(8, 8, 10)).Play, kPlaySplit);
    EXPECT_EQ(ChooseBest(analysis.TwoCardValues(1, 1, 6)).Play, kPlaySplit);
    EXPECT_EQ(ChooseBest(analysis.TwoCardValues(5, 6, 6)).Play, kPlayDouble);
}

TEST(HandAnalysisTest, SplitRulesMoveTheSplitValueTheRightWay) {
    // Each rule set differs from the one before in a single setting, so a change in the split
    // value can come from that setting alone.
    AnalysisRules noDas;
    noDas.DoubleAfterSplit = false;
    noDas.MaxSplitHands = 2;
    AnalysisRules das = noDas;
    das.DoubleAfterSplit = true;
    AnalysisRules resplit = das;
    resplit.MaxSplitHands = 4;
    const CardCounts shoe = FullShoe(2);
    HandAnalysis a(noDas, shoe), b(das, shoe), c(resplit, shoe);
    // Doubling after splits helps 2,2 against a 5; resplitting helps 8,8 against a 6.
    EXPECT_GT(b.TwoCardValues(2, 2, 5).Split, a.TwoCardValues(2, 2, 5).Split + 0.01);
    EXPECT_GT(c.TwoCardValues(8, 8, 6).Split, b.TwoCardValues(8, 8, 6).Split);
    // Only one card each on split aces: no double, so the rule does not touch them.
    EXPECT_DOUBLE_EQ(a.TwoCardValues(1, 1, 6).Split, b.TwoCardValues(1, 1, 6).Split);
}

TEST(HandAnalysisTest, NoHoleCardCostsDoublesAgainstATen) {
    AnalysisRules peek;
    AnalysisRules european = peek;
    european.NoHoleCard = true;
    HandAnalysis a(peek, FullShoe(6)), b(european, FullShoe(6));
    const HandValues us = a.TwoCardValues(5, 6, 10);
    const HandValues eu = b.TwoCardValues(5, 6, 10);
    EXPECT_LT(eu.Double, us.Double);
    // The gain from doubling over hitting must shrink as well, since a dealer blackjack found
    // after the play takes the doubled bet.
    EXPECT_GT(us.Double - us.Hit, eu.Double - eu.Hit);
}

TEST(HandAnalysisTest, ShiftedShoesReachTheirCount) {
    // Tags are in tenths of a point, ace first and ten last: -10 is minus one.
    const std::array<int, 10> hiLo = {-10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
    const CardCounts full = FullShoe(6);
    // A count of 0 must give back the full shoe unchanged.
    EXPECT_EQ(ShoeAtTrueCount(6, hiLo, 0, 6.0), full);
    for (int t : {-4, 3, 6}) {
        const CardCounts shoe = ShoeAtTrueCount(6, hiLo, t, 6.0);
        EXPECT_EQ(CardTotal(shoe), 312);
        int running = 0;  // of the cards the shoe lacks against the average mix
        // Low cards missing from the shoe raise the count and missing tens or aces lower it. The
        // tags are whole tens, so dividing by 10 loses nothing.
        for (std::size_t s = 0; s < 10; ++s)
            running += (full[s] - shoe[s]) * hiLo[s] / 10;
        // Whole cards cannot hit every count exactly. For t = 3 the running count should be near
        // 18, and 0.34 a deck allows about two points either way.
        EXPECT_NEAR(running / 6.0, t, 0.34) << t;
    }
}

}  // namespace
}  // namespace ovanta
