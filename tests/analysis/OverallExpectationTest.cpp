#include "analysis/OverallExpectation.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

struct PublishedEdge {
    const char* name;
    int decks;
    bool h17, das, lateSurrender, resplitAces;
    double percent;  // the player's expectation, basic strategy, dealer peeks
};

// Published basic-strategy figures (split to four hands); the analysis plays each hand by its
// own composition, a few hundredths better than total-dependent basic strategy.
TEST(OverallExpectation, MatchesPublishedHouseEdges) {
    const PublishedEdge cases[] = {
        {"6D S17 DAS", 6, false, true, false, false, -0.40},
        {"6D H17 DAS", 6, true, true, false, false, -0.62},
        {"6D S17 no DAS", 6, false, false, false, false, -0.54},
        {"6D S17 DAS LS", 6, false, true, true, false, -0.33},
        {"6D S17 DAS RSA", 6, false, true, false, true, -0.33},
        {"8D S17 DAS", 8, false, true, false, false, -0.43},
        {"2D S17 DAS", 2, false, true, false, false, -0.19},
        {"1D S17 no DAS", 1, false, false, false, false, 0.01},
    };
    for (const PublishedEdge& c : cases) {
        AnalysisRules rules;
        rules.Decks = c.decks;
        rules.HitSoft17 = c.h17;
        rules.DoubleAfterSplit = c.das;
        rules.LateSurrender = c.lateSurrender;
        rules.ResplitAces = c.resplitAces;
        EXPECT_NEAR(OverallExpectation(rules, FullShoe(c.decks)) * 100.0, c.percent, 0.06) << c.name;
    }
}

TEST(OverallExpectation, BlackjackPayoutAndHoleCardWeighTheRightHands) {
    AnalysisRules rules;
    rules.LateSurrender = false;
    const CardCounts shoe = FullShoe(6);
    const double base = OverallExpectation(rules, shoe);
    // 2:1 adds half a unit on every player blackjack the dealer does not push: about 2.27 %.
    EXPECT_NEAR((OverallExpectation(rules, shoe, 2.0) - base) * 100.0, 2.27, 0.02);
    // Without a hole card doubles and splits are lost to a dealer blackjack too: about 0.11 %.
    rules.NoHoleCard = true;
    EXPECT_NEAR((OverallExpectation(rules, shoe) - base) * 100.0, -0.11, 0.03);
}

}  // namespace
}  // namespace ovanta
