/*
 * Checks the advantage calculator's rule table, which turns a set of numbered rule boxes into
 * seven figures, one per deck column, plus the S and M sums behind them. The tests compare fixed
 * examples, the change one box makes, and totals against published expectations and the full
 * analysis. Two more cover how boxes are filled from a player's rules and how the two surrender
 * boxes exclude each other.
 */
#include "calculators/AdvantageModel.h"

#include <gtest/gtest.h>

#include <set>

#include "analysis/OverallExpectation.h"

namespace ovanta {
namespace {

// The braces clear every box first, so a box that is not listed is off. The numbers index the
// array directly and must lie within it.
AdvantageBoxes Only(std::set<int> checked) {
    AdvantageBoxes boxes{};
    for (int n : checked)
        boxes[n] = true;
    return boxes;
}

TEST(AdvantageModel, WorkedExamples) {
    struct Case {
        std::set<int> checked;
        float s, m;
        std::array<const char*, 7> text;
    };
    // Box 22 raises S by 1.33 and M by 1.18. The first column rises by the same 1.33 (-1.59 to
    // -.26) and the last by 1.18 (-2.03 to -.85), so the first follows S and the last follows M.
    // Texts drop the zero before the point.
    const Case cases[] = {
        {{}, -1.611f, -1.378f, {"-1.59", "-1.81", "-1.89", "-1.92", "-1.96", "-1.98", "-2.03"}},
        {{22}, -0.281f, -0.198f, {"-.26", "-.55", "-.66", "-.70", "-.75", "-.78", "-.85"}},
    };
    for (const Case& c : cases) {
        const AdvantageFigures f = ShowAdvantages(Only(c.checked));
        EXPECT_FLOAT_EQ(f.S, c.s);
        EXPECT_FLOAT_EQ(f.M, c.m);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(f.Text[i], c.text[i]) << i;
            EXPECT_TRUE(f.Red[i]) << i;
        }
    }
}

TEST(AdvantageModel, BlackjackTwoToOneAddsByDecks) {
    const AdvantageBoxes base = Only({22, 24, 1, 3});
    AdvantageBoxes paid = base;
    paid[30] = true;
    const AdvantageFigures a = ShowAdvantages(base);
    const AdvantageFigures b = ShowAdvantages(paid);
    // Deck counts of columns 1 to 5. Column 0 is a single deck, where 2.25 + 0.07 / 1 gives the
    // 2.32 above the loop; column 6 has no deck term, the value the formula nears as decks grow.
    const int decks[] = {2, 3, 4, 6, 8};
    EXPECT_NEAR(b.Value[0] - a.Value[0], 2.32, 1e-5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(b.Value[i + 1] - a.Value[i + 1], 2.25 + 0.07 / decks[i], 1e-5) << decks[i];
    EXPECT_NEAR(b.Value[6] - a.Value[6], 2.25, 1e-5);
    EXPECT_EQ(b.Text[0], "2.34");
    EXPECT_FALSE(b.Red[0]);
}

TEST(AdvantageModel, LateSurrenderWithHitSoft17UsesItsOwnRow) {
    AdvantageBoxes late = Only({22, 24, 1, 3, 2});
    AdvantageBoxes lateH17 = late;
    lateH17[6] = true;
    const AdvantageFigures a = ShowAdvantages(late);
    const AdvantageFigures b = ShowAdvantages(lateH17);
    // The two boxes do not simply add up. Box 6 costs 0.19 in S, but it also lifts the value of
    // late surrender from 0.022 to 0.036, so S falls by 0.176 in total. M falls by 0.22 - 0.022 =
    // 0.198 in the same way.
    EXPECT_NEAR(b.S - a.S, (0.036 - 0.022) - 0.19, 1e-5);
    EXPECT_NEAR(b.M - a.M, (0.107 - 0.085) - 0.22, 1e-5);
}

// Published basic-strategy expectations (double any two cards, split to four hands, dealer
// peeks, blackjack 3:2), against both the calculator's rule table and the exact analysis of the
// full shoe. The analysis plays each hand by its composition, a few hundredths better than
// total-dependent basic strategy, most in a single deck.
TEST(AdvantageModel, PublishedHouseEdgesAgreeWithCalculatorAndExactAnalysis) {
    struct Case {
        const char* name;
        int decks;
        bool h17, das, lateSurrender, resplitAces;
        double percent;
    };
    const Case cases[] = {
        {"1D S17", 1, false, false, false, false, 0.01},
        {"1D H17", 1, true, false, false, false, -0.18},
        {"1D S17 DAS", 1, false, true, false, false, 0.15},
        {"2D S17 DAS", 2, false, true, false, false, -0.19},
        {"2D H17 DAS", 2, true, true, false, false, -0.40},
        {"6D S17", 6, false, false, false, false, -0.54},
        {"6D H17 DAS", 6, true, true, false, false, -0.62},
        {"6D S17 DAS LS", 6, false, true, true, false, -0.33},
        {"6D H17 DAS LS", 6, true, true, true, false, -0.54},
        {"6D S17 DAS RSA", 6, false, true, false, true, -0.33},
        {"8D S17 DAS", 8, false, true, false, false, -0.43},
        {"8D H17 DAS", 8, true, true, false, false, -0.64},
        {"8D S17 DAS LS", 8, false, true, true, false, -0.36},
    };
    constexpr double kCalculatorTolerance = 0.04;
    constexpr double kExactTolerance = 0.06;
    for (const Case& c : cases) {
        AdvantageBoxes boxes = Only({22, 24, 1, 3});
        boxes[6] = c.h17;
        boxes[0] = c.das;
        boxes[2] = c.lateSurrender;
        boxes[4] = c.resplitAces;
        // The last arm treats any other deck count as 8, so a case with 3 or 4 decks would need
        // its own arm for column 2 or 3.
        const std::size_t column = c.decks == 1 ? 0 : c.decks == 2 ? 1 : c.decks == 6 ? 4 : 5;
        EXPECT_NEAR(ShowAdvantages(boxes).Value[column], c.percent, kCalculatorTolerance) << c.name;

        AnalysisRules rules;
        rules.Decks = c.decks;
        rules.HitSoft17 = c.h17;
        rules.DoubleAfterSplit = c.das;
        rules.LateSurrender = c.lateSurrender;
        rules.ResplitAces = c.resplitAces;
        // The analysis returns a fraction of the bet while the table is in percent, hence the
        // factor of 100.
        EXPECT_NEAR(OverallExpectation(rules, FullShoe(c.decks)) * 100.0, c.percent, kExactTolerance)
            << c.name;
    }
}

TEST(AdvantageModel, LoadingFromRules) {
    // Hole card rule only with "Dealer Blackjack wins all"; early surrender wins over late.
    const AdvantageBoxes a = AdvantageBoxesFromRules([](int n) { return n == 23 || n == 2 || n == 16; });
    EXPECT_FALSE(a[23]);
    EXPECT_FALSE(a[2]);
    EXPECT_TRUE(a[16]);
    // Option 12 is what lets 23 through; without it, above, box 23 stayed off.
    const AdvantageBoxes b = AdvantageBoxesFromRules([](int n) { return n == 23 || n == 12; });
    EXPECT_TRUE(b[23]);
    EXPECT_FALSE(b[12]);  // no box of its own
}

TEST(AdvantageModel, SurrenderBoxesExcludeEachOther) {
    AdvantageBoxes boxes = Only({16});
    // The box takes its new state before the call, as a check box does before its click handler
    // runs. ClickAdvantageBox then only has to clear the other one.
    boxes[2] = true;
    ClickAdvantageBox(boxes, 2);
    EXPECT_TRUE(boxes[2]);
    EXPECT_FALSE(boxes[16]);
    boxes[16] = true;
    ClickAdvantageBox(boxes, 16);
    EXPECT_FALSE(boxes[2]);
    // Unchecking a surrender box must not switch the other one back on.
    boxes[16] = false;
    const AdvantageBoxes before = boxes;
    ClickAdvantageBox(boxes, 16);
    EXPECT_EQ(boxes, before);
}

}  // namespace
}  // namespace ovanta
