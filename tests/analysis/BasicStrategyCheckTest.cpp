#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StrategyFixture.h"
#include "analysis/StrategyAnalysis.h"

namespace ovanta {
namespace {

using testing::Decide;
using testing::IncludedStrategies;
using testing::TwoCards;

AnalysisPlay PlayOf(PlayAction a) {
    switch (a) {
        case kActionStand:
            return kPlayStand;
        case kActionDouble:
            return kPlayDouble;
        case kActionSplit:
            return kPlaySplit;
        case kActionSurrender:
            return kPlaySurrender;
        default:
            return kPlayHit;
    }
}

struct HandClass {
    StartingHand Hand;
    int Card1, Card2;  // the cards the decision engine is asked about
    std::string Name;
};

std::vector<HandClass> HandClasses() {
    std::vector<HandClass> classes;
    for (int total = 5; total <= 19; ++total) {
        const int low = total <= 11 ? 2 : total - 10;
        classes.push_back({{kHardHand, total}, low, total - low, std::to_string(total)});
    }
    for (int kicker = 2; kicker <= 9; ++kicker)
        classes.push_back({{kSoftHand, kicker}, 1, kicker, "A" + std::to_string(kicker)});
    for (int card = 1; card <= 10; ++card)
        classes.push_back({{kPairHand, card}, card, card, std::string(2, "A23456789T"[card - 1])});
    return classes;
}

struct RuleSet {
    int Decks;
    bool H17, Das;
};

std::string Describe(const RuleSet& r) {
    std::ostringstream s;
    s << r.Decks << (r.H17 ? " H17" : " S17") << (r.Das ? " DAS" : " noDAS");
    return s.str();
}

// Basic-strategy plays the analysis finds a little worse than another play, with the value they
// give up, as basic-tables.txt lists them ("# close call: decks hand up loss").
struct CloseCall {
    int Decks;
    std::string Hand;
    int UpCard;
    double Loss;
};

std::vector<CloseCall> ReadCloseCalls() {
    std::ifstream in(OVANTA_BASIC_TABLES);
    std::vector<CloseCall> calls;
    for (std::string line; std::getline(in, line);) {
        const std::string key = "# close call: ";
        if (line.rfind(key, 0) != 0 || line.find("decks") != std::string::npos) continue;
        std::istringstream fields(line.substr(key.size()));
        CloseCall c;
        std::string up;
        fields >> c.Decks >> c.Hand >> up >> c.Loss;
        c.UpCard = up == "T" ? 10 : (up == "A" ? 1 : std::stoi(up));
        calls.push_back(c);
    }
    return calls;
}

// Chance of being dealt the hand class against the up card from a full shoe.
double ClassChance(const CardCounts& shoe, StartingHand hand, int up) {
    const double n = CardTotal(shoe);
    auto count = [&](int v) { return static_cast<double>(shoe[static_cast<std::size_t>(CardSlot(v))]); };
    double pairs = 0.0;
    if (hand.Shape == kPairHand) {
        pairs = count(hand.Value) * (count(hand.Value) - 1.0);
    } else if (hand.Shape == kSoftHand) {
        pairs = 2.0 * count(1) * count(hand.Value);
    } else {
        for (int low = 2; low < 10; ++low)
            if (const int high = hand.Value - low; high > low && high <= 10)
                pairs += 2.0 * count(low) * count(high);
    }
    return count(up) / n * pairs / ((n - 1.0) * (n - 2.0));
}

double Loss(const HandValues& v, AnalysisPlay play) {
    return v.Best() - PlayValue(v, play);
}

// The tables' play against the analysis's best play for every hand class and up card. With
// listedOnly a difference must be a listed close call within its stated loss; totalLoss gets the
// loss of all differences weighed by the chance of the hand.
void CheckAgainstAnalysis(IncludedStrategies& data, int number, const RuleSet& rules, bool listedOnly,
                          double* totalLoss = nullptr) {
    StrategyState state;
    ASSERT_EQ(data.Load(state, number, rules.Decks, rules.H17, rules.Das), "");
    AnalysisRules a;
    a.Decks = rules.Decks;
    a.HitSoft17 = rules.H17;
    a.DoubleAfterSplit = rules.Das;
    const CardCounts shoe = FullShoe(rules.Decks);
    HandAnalysis analysis(a, shoe);
    double weighted = 0.0;
    for (int up = 1; up <= 10; ++up)
        for (const HandClass& c : HandClasses()) {
            const HandValues v = StartingHandValues(analysis, shoe, c.Hand, up);
            const AnalysisPlay play =
                PlayOf(Decide(state, data.player, TwoCards(c.Card1, c.Card2, up), rules.Decks));
            const double loss = Loss(v, play);
            if (totalLoss) weighted += ClassChance(shoe, c.Hand, up) * loss;
            if (loss <= 1e-12) continue;
            if (listedOnly) {
                static const std::vector<CloseCall> closeCalls = ReadCloseCalls();
                ASSERT_FALSE(closeCalls.empty());
                bool listed = false;
                for (const CloseCall& cc : closeCalls)
                    if (rules.Decks == cc.Decks && c.Name == cc.Hand && up == cc.UpCard) {
                        listed = true;
                        EXPECT_LE(loss, cc.Loss) << Describe(rules) << " " << cc.Hand << " v " << up;
                    }
                EXPECT_TRUE(listed) << Describe(rules) << ": " << c.Name << " v " << up << " plays "
                                    << "HSDPR"[play] << ", best "
                                    << "HSDPR"[ChooseBest(v).Play] << ", loss " << loss;
            }
        }
    if (totalLoss) *totalLoss = weighted;
}

// A representative set under the sanitizers; bench/AnalysisBench.cpp sweeps all sixteen.
const RuleSet kRuleSets[] = {
    {1, false, false}, {1, true, true},  {2, false, true},  {2, true, false},
    {6, false, true},  {6, true, false}, {8, false, false}, {8, true, true},
};

TEST(BasicStrategyCheckTest, CompleteBasicStrategyAgreesWithTheAnalysis) {
    IncludedStrategies data;
    for (const RuleSet& r : kRuleSets)
        CheckAgainstAnalysis(data, 5, r, true);
}

TEST(BasicStrategyCheckTest, CompositeBasicStrategyLosesLittleUnderAnyRules) {
    IncludedStrategies data;
    for (const RuleSet& r : kRuleSets) {
        double total = 0.0;
        // Against the best play of each two-card hand, weighed by its chance: under 0.1% of the
        // bet a round.
        CheckAgainstAnalysis(data, 0, r, false, &total);
        EXPECT_LT(total, 0.001) << Describe(r);
    }
}

// The Illustrious 18 and Fab 4 indexes of the Hi-Lo strategies, checked on six-deck shoes
// shifted two points either side: below the play must not pay, above it must.
TEST(BasicStrategyCheckTest, HiLoIndexesAgreeWithTheAnalysisWithinTwoPoints) {
    IncludedStrategies data;
    const std::array<int, 10> hiLo = {-10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
    struct Cell {
        int Kind, Column, UpCard;
    };
    const Cell cells[] = {
        {kHardStandKind, 1, 9},  {kHardStandKind, 1, 10}, {kHardStandKind, 2, 10}, {kHardStandKind, 4, 2},
        {kHardStandKind, 4, 3},  {kHardStandKind, 5, 2},  {kHardStandKind, 5, 3},  {kHardStandKind, 5, 4},
        {kHardStandKind, 5, 5},  {kHardStandKind, 5, 6},  {kHardDoubleKind, 0, 1}, {kHardDoubleKind, 1, 10},
        {kHardDoubleKind, 1, 1}, {kHardDoubleKind, 2, 2}, {kHardDoubleKind, 2, 7}, {kSplitKind, 1, 5},
        {kSplitKind, 1, 6},      {kSurrenderKind, 2, 9},  {kSurrenderKind, 2, 10}, {kSurrenderKind, 2, 1},
        {kSurrenderKind, 3, 10},
    };
    AnalysisRules rules;
    rules.DoubleAfterSplit = false;
    for (int number : {30, 35}) {
        StrategyState state;
        ASSERT_EQ(data.Load(state, number, 6, false, false), "");
        for (const Cell& c : cells) {
            const int index = state.IndexTables[c.Kind][IndexCell(c.Column, testing::RowOf(c.UpCard))];
            ASSERT_GE(index, -20);
            ASSERT_LE(index, 20);
            for (int side : {-1, 1}) {
                const CardCounts shoe = ShoeAtTrueCount(6, hiLo, index + 2 * side, 3.0);
                HandAnalysis analysis(rules, shoe);
                const double advantage = CellAdvantage(analysis, shoe, c.Kind, c.Column, c.UpCard);
                EXPECT_EQ(advantage > 0.0, side > 0) << number << ": kind " << c.Kind << " column "
                                                     << c.Column << " v " << c.UpCard << " index " << index;
            }
        }
        EXPECT_EQ(state.InsuranceIndex, 30);
    }
}

}  // namespace
}  // namespace ovanta
