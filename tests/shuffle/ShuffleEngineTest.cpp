/*
 * Exercises the shuffle engine on hand-built records and checks where the cards end up. Script
 * writes steps into a record, the fixture's Run passes it to RunShuffle with the fixture's piles,
 * and the tests read back pile order, step amounts and the last pile. Cards are tokens numbered
 * from 1, and position 1 is the top of a pile. RunShuffle works on the piles as they stand, so a
 * test fills them first, while StartShuffle lays them out itself. Exact precision gives fixed
 * orders to compare; random amounts and drop sizes are checked by their shares over many seeded
 * trials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "shuffle/ShuffleEngine.h"

namespace ovanta {
namespace {

using R = ShuffleRecord;
using Tokens = std::vector<std::int16_t>;

Tokens Range(int first, int last) {
    Tokens t;
    for (int i = first; i <= last; ++i)
        t.push_back(static_cast<std::int16_t>(i));
    return t;
}

// A shuffle built step by step from slot 2.
struct Script {
    ShuffleRecord r{};
    // Slot of the latest step. Slot 1 holds the start entry with decks and penetration, and Step
    // advances before writing, so the first step goes to slot 2.
    int slot = 1;
    explicit Script(int decks = 6, int penetration = 50) {
        r.SetType(1, 'Z');
        R::At(r.Amount, 1) = static_cast<std::int16_t>(decks);
        R::At(r.Amount2, 1) = static_cast<std::int16_t>(penetration);
    }
    Script& Step(char type, int from, int to, int byCards = 0, int amount = 0, int plusMinus = 0) {
        ++slot;
        r.SetType(slot, type);
        R::At(r.FromPile, slot) = static_cast<std::int16_t>(from);
        R::At(r.ToPile, slot) = static_cast<std::int16_t>(to);
        R::At(r.ByCards, slot) = static_cast<std::int16_t>(byCards);
        R::At(r.Amount, slot) = static_cast<std::int16_t>(amount);
        R::At(r.PlusMinus, slot) = static_cast<std::int16_t>(plusMinus);
        return *this;
    }
    // Changes one more field of the step just added, so it must follow its Step; called before
    // any, it would alter slot 1.
    Script& Set(R::Steps R::*field, int v) {
        R::At(r.*field, slot) = static_cast<std::int16_t>(v);
        return *this;
    }
    // The first index is the drop size 1..4 and the second the slot counted from 0, unlike the
    // 1-based slot given to At.
    Script& Drops(int p1, int p2, int p3, int p4) {
        const int p[] = {p1, p2, p3, p4};
        for (int c = 1; c <= 4; ++c)
            r.RiffleDrop[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot - 1)] =
                static_cast<std::int16_t>(p[c - 1]);
        return *this;
    }
};

class ShuffleEngineTest : public ::testing::Test {
  protected:
    RandomEngine random{12345};
    ShuffleEngine engine{random};
    std::unique_ptr<PileModel> piles = std::make_unique<PileModel>();
    ShuffleSettings exact{.DecksInPlay = 1, .PrecisionMode = 2};

    Tokens Pile(int p) const {
        Tokens t;
        for (int k = 1; k <= piles->Size(p); ++k)
            t.push_back(piles->Token(p, k));
        return t;
    }
    // Settings and record both go in by reference and the engine writes to them: it clears
    // PostPlugFlag and leaves an inner step in slot 78.
    bool Run(Script& s, ShuffleSettings& settings) { return engine.RunShuffle(s.r, *piles, settings); }
};

// Comparing sorted tokens with 1..n catches a lost card, a doubled card and a wrong count at once.
bool IsPermutation(std::span<const std::int16_t> pile, int n) {
    Tokens sorted(pile.begin(), pile.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted == Range(1, n);
}

TEST_F(ShuffleEngineTest, VaryAmountUnderExactPrecision) {
    EXPECT_EQ(engine.VaryAmount(12, 3, exact), 12);
    EXPECT_EQ(engine.VaryAmount(0, 3, exact), 1);
    EXPECT_EQ(engine.VaryAmount(-5, 0, exact), -5);  // callers bound what a negative amount may do
}

TEST_F(ShuffleEngineTest, VaryAmountDistributions) {
    struct Case {
        int precision;
        bool table;
        float nominal, pm;
        std::map<int, double> shares;
    };
    // The shares are those of an even draw over nominal +/- pm, rounded to whole cards: 10 +/- 2
    // covers 8 to 12, and 8 gets only the part from 8.0 to 8.5, 0.5 / 4 = 0.125. Mode 1 moves the
    // centre up by one and widens pm by one, so 10 +/- 1 becomes 11 +/- 2. In the last row the
    // range is -2 to 4, and the part below 1.5, 3.5 / 6 = 7/12, gives one.
    const Case cases[] = {
        {0, false, 10, 2, {{8, 0.125}, {9, 0.25}, {10, 0.25}, {11, 0.25}, {12, 0.125}}},
        {1, false, 10, 0, {{10, 0.25}, {11, 0.5}, {12, 0.25}}},
        {1, false, 10, 1, {{9, 0.125}, {10, 0.25}, {11, 0.25}, {12, 0.25}, {13, 0.125}}},
        {7, false, 10, 1, {{9, 0.25}, {10, 0.5}, {11, 0.25}}},  // unknown precision reads as "as defined"
        {2, true, 10, 1, {{9, 0.25}, {10, 0.5}, {11, 0.25}}},   // the table's run is "as defined"
        {0, false, 1, 3, {{1, 7 / 12.0}, {2, 1 / 6.0}, {3, 1 / 6.0}, {4, 1 / 12.0}}},  // below one gives one
    };
    for (const auto& c : cases) {
        ShuffleSettings s{.PrecisionMode = c.precision, .TableShuffleActive = c.table};
        std::map<int, int> seen;
        constexpr int kDraws = 40000;
        for (int i = 0; i < kDraws; ++i)
            ++seen[engine.VaryAmount(c.nominal, c.pm, s)];
        // The standard deviation of a share over 40000 draws is at most 0.0025, so 0.015 allows
        // six of them.
        for (const auto& [value, share] : c.shares)
            EXPECT_NEAR(seen[value] / double(kDraws), share, 0.015)
                << "precision " << c.precision << " value " << value;
        for (const auto& [value, count] : seen)
            EXPECT_TRUE(c.shares.count(value)) << "unexpected " << value;
    }
}

TEST_F(ShuffleEngineTest, GrabAndPlugLimits) {
    struct Case {
        char type;
        int source, target, amount, byCards, expected;
    };
    // A grab's amount is how many cards to take; a plug's is the depth in the target, so 25 % of
    // 40 is depth 10. For the large grab, 416 * 98 = 40768 would not fit in 16 signed bits, and
    // 407.68 rounds to 408.
    const Case cases[] = {
        {'G', 20, 0, 30, 1, 16},    // past the pile: four short of it
        {'G', 3, 0, 30, 1, 1},      // four short is negative: one card
        {'G', 0, 0, 30, 1, 0},      // an empty pile gives nothing, not a card it lacks
        {'G', 416, 0, 98, 0, 408},  // percentages without 16-bit overflow
        {'G', 52, 0, 50, 0, 26},   {'P', 10, 50, 60, 1, 46}, {'P', 10, 3, 60, 1, 1},
        {'P', 10, 0, 60, 1, 0},    {'P', 10, 40, 25, 0, 10},
    };
    for (const auto& c : cases) {
        piles->ClearSizes();
        ASSERT_TRUE(piles->SetPile(2, Range(1, c.source)));
        ASSERT_TRUE(piles->SetPile(3, Range(1000, 999 + c.target)));
        Script s;
        if (c.type == 'G')
            s.Step('G', 2, 3, c.byCards, c.amount);
        else
            s.Step('P', 2, 3, c.byCards, c.amount);
        ShuffleSettings settings = exact;
        Run(s, settings);
        EXPECT_EQ(piles->StepAmounts[2], c.expected) << c.type << " " << c.source << "/" << c.target;
        const int moved = c.type == 'G' ? c.expected : c.source;
        EXPECT_EQ(piles->Size(2), c.source - moved);
        EXPECT_GE(piles->Size(3), 0);
        if (c.type == 'P') {
            const Tokens result = Pile(3);
            ASSERT_EQ(result.size(), static_cast<std::size_t>(c.source + c.target));
            // Zero-based index, so exactly the expected number of cards lies above token 1, the
            // top card of the plug.
            EXPECT_EQ(result[static_cast<std::size_t>(c.expected)], 1);  // the plug lies below `depth` cards
        } else {
            EXPECT_EQ(Pile(3), Range(1, c.expected));
            EXPECT_EQ(Pile(2), Range(c.expected + 1, c.source));
        }
    }
}

TEST_F(ShuffleEngineTest, ExactRiffleDropsOneByOneLargerHalfFirst) {
    piles->SetPile(4, Range(1, 3));
    piles->SetPile(3, Range(11, 15));
    Script s;
    s.Step('R', 4, 3);
    Run(s, exact);
    // Five cards against three: the larger half leads, and when the smaller runs out, 14 and 15
    // follow together.
    EXPECT_EQ(Pile(3), (Tokens{11, 1, 12, 2, 13, 3, 14, 15}));
    EXPECT_EQ(piles->Size(4), 0);
    EXPECT_EQ(piles->LastPile, 3);
}

TEST_F(ShuffleEngineTest, HundredPercentSingleDropsRiffleOneByOneFromFirst) {
    piles->SetPile(4, Range(1, 4));
    piles->SetPile(3, Range(11, 14));
    Script s;
    s.Step('R', 4, 3).Drops(100, 0, 0, 0);
    ShuffleSettings defined{.DecksInPlay = 1, .PrecisionMode = 0};
    Run(s, defined);
    EXPECT_EQ(Pile(3), (Tokens{1, 11, 2, 12, 3, 13, 4, 14}));
}

TEST_F(ShuffleEngineTest, RiffleWithAnEmptyHalfKeepsOrder) {
    for (const bool emptyTarget : {true, false}) {
        piles->ClearSizes();
        piles->SetPile(emptyTarget ? 4 : 3, Range(1, 9));
        Script s;
        s.Step('R', 4, 3);
        ShuffleSettings defined{.DecksInPlay = 1, .PrecisionMode = 0};
        Run(s, defined);
        EXPECT_EQ(Pile(3), Range(1, 9));
    }
}

// Runs of consecutive cards from one half show the drop sizes.
std::map<int, double> DropShares(ShuffleEngine& engine, PileModel& piles, ShuffleSettings settings, int first,
                                 int second, int trials) {
    std::map<int, int> counts;
    int total = 0;
    for (int t = 0; t < trials; ++t) {
        piles.ClearSizes();
        // Tokens above 1000 mark the second half, so an unbroken run of low tokens in the result
        // is one drop from the first half.
        piles.SetPile(4, Range(1, first));
        piles.SetPile(3, Range(1001, 1000 + second));
        Script s;
        s.Step('R', 4, 3);
        engine.RunShuffle(s.r, piles, settings);
        int run = 0;
        for (int k = 1; k <= piles.Size(3); ++k) {
            const bool fromFirst = piles.Token(3, k) <= first;
            if (fromFirst) ++run;
            const bool last = k == piles.Size(3) || piles.Token(3, k + 1) > first;
            // The final drop of a half may be cut short: count only drops followed by the other half.
            if (fromFirst && last) {
                // Token first is the bottom card of its half, so a run ending in it may be a
                // shortened last drop and is left out.
                if (k < piles.Size(3) && piles.Token(3, k) < first) {
                    ++counts[run];
                    ++total;
                }
                run = 0;
            }
        }
    }
    std::map<int, double> shares;
    for (const auto& [n, c] : counts)
        shares[n] = c / double(total);
    return shares;
}

TEST_F(ShuffleEngineTest, DropSizesFollowThePercentages) {
    auto defined = DropShares(engine, *piles, {.DecksInPlay = 1, .PrecisionMode = 0}, 200, 200, 40);
    EXPECT_NEAR(defined[1], 0.80, 0.03);
    EXPECT_NEAR(defined[2], 0.17, 0.03);
    EXPECT_NEAR(defined[3], 0.03, 0.015);
    // Reading a missing key of the map inserts 0.0, so this says that no four-card drop was
    // counted.
    EXPECT_EQ(defined[4], 0.0);
    // Sloppy doubles the range: half of all drops are four cards.
    auto sloppy = DropShares(engine, *piles, {.DecksInPlay = 1, .PrecisionMode = 1}, 200, 200, 40);
    EXPECT_NEAR(sloppy[4], 0.5, 0.04);
    // Matching uneven grabs: the larger half (30 vs 22) drops four cards about 14 % of the time.
    auto uneven = DropShares(engine, *piles, {.DecksInPlay = 1, .PrecisionMode = 0, .MatchUnevenGrabs = true},
                             30, 22, 600);
    EXPECT_NEAR(uneven[4], 1.0 - 1.0 / std::sqrt(30.0 / 22.0), 0.03);
}

TEST_F(ShuffleEngineTest, RiffleRestackExample) {
    piles->ClearSizes();
    piles->FillStartPiles(312, 0);
    Script s;
    s.Step('&', 2, 4, 0, 0, 0).Set(&R::GrabPairs, 3);
    ShuffleSettings defined{.DecksInPlay = 6, .PrecisionMode = 0};
    EXPECT_TRUE(Run(s, defined));
    EXPECT_EQ(piles->LastPile, 4);
    EXPECT_EQ(piles->Size(4), 312);
    for (int p : {2, 3, 5, 6, 7})
        EXPECT_EQ(piles->Size(p), 0) << p;
    // Halves of 156 cards in three grabs each give 52 a time. Slot 78, beyond the slots a script
    // can run, is where the engine keeps the inner step it is carrying out.
    EXPECT_EQ(piles->StepAmounts[78], 52);  // round 2's grab from pile 3 to 7
    EXPECT_EQ(s.r.Type(78), 'X');
    EXPECT_EQ(R::At(s.r.FromPile, 78), 2);  // the last inner step: top pile 2 onto pile 4
    EXPECT_EQ(R::At(s.r.ToPile, 78), 4);
}

TEST_F(ShuffleEngineTest, StepladderSecondSourceFollowsTopFirst) {
    struct Case {
        int pairs;
        Tokens expected;
    };
    // Eight cards, Exact: the halves 1-4 (top) and 5-8, packets of two, three rounds.
    const Case cases[] = {
        {-2, {7, 3, 8, 1, 4, 5, 2, 6}},
        {2, {3, 7, 4, 1, 8, 5, 2, 6}},
    };
    // With pairs = 2, round one riffles 1,2 with 5,6 to 1,5,2,6. Round two takes 7,8 from the
    // lower half against the top two, 1,5, giving 7,1,8,5; round three riffles 3,4 with 7,1 to
    // 3,7,4,1. With -2 the second source is the top half, so 3,4 come in round two and 7,8 last.
    for (const auto& c : cases) {
        piles->ClearSizes();
        piles->SetPile(2, Range(1, 8));
        Script s;
        s.Step('L', 2, 4).Set(&R::GrabPairs, c.pairs);
        Run(s, exact);
        EXPECT_EQ(piles->LastPile, 4);
        EXPECT_EQ(Pile(4), c.expected) << c.pairs;
    }
}

TEST_F(ShuffleEngineTest, KeptGrabFeedsTheNextStep) {
    piles->SetPile(2, Range(1, 6));
    piles->SetPile(3, Range(7, 8));
    Script s;
    // KeepGrab makes the next step use the two grabbed cards instead of its own from pile 40, so
    // they go on top of pile 3 and pile 9 ends empty.
    s.Step('G', 2, 9, 1, 2).Set(&R::KeepGrab, -1).Step('T', 40, 3);
    Run(s, exact);
    EXPECT_EQ(Pile(3), (Tokens{1, 2, 7, 8}));
    EXPECT_EQ(Pile(2), Range(3, 6));
    EXPECT_EQ(piles->Size(9), 0);
}

TEST_F(ShuffleEngineTest, PlugOfTheWholeStackRenumbersOnce) {
    piles->ClearSizes();
    piles->FillStartPiles(52, 20);
    Script s(1);
    // The plug brings all 52 cards together on pile 2, which is when the flag takes effect and is
    // cleared. The grab of five and the step that puts them back leave the order as it was.
    s.Step('P', 1, 2, 1, 10).Step('T', 2, 5).Step('G', 5, 6, 1, 5).Step('T', 6, 5);
    ShuffleSettings settings = exact;
    settings.PostPlugFlag = true;
    EXPECT_TRUE(Run(s, settings));
    EXPECT_FALSE(settings.PostPlugFlag);
    // Renumbered after the plug, and the later Top onto a complete pile did not renumber again.
    EXPECT_EQ(Pile(5), Range(1, 52));
}

TEST_F(ShuffleEngineTest, Strips) {
    struct Case {
        int byCards, amount, amount2;
        Tokens expected;
    };
    // In the first row packets of three come off the top, 1-3 first, and each is laid on the one
    // before. In the second, Amount2 = 1 also takes a card from the bottom after a packet: 1,2,
    // then 10, then 3,4, then 9, then 5,6, and 7,8 last on top.
    const Case cases[] = {
        {0, 3, 0, {10, 7, 8, 9, 4, 5, 6, 1, 2, 3}},
        {1, 2, 1, {7, 8, 5, 6, 9, 3, 4, 10, 1, 2}},
        {0, -3, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},  // a packet below one card counts as one
    };
    for (const auto& c : cases) {
        piles->ClearSizes();
        piles->SetPile(4, Range(1, 10));
        Script s;
        s.Step('S', 4, 0, c.byCards, c.amount).Set(&R::Amount2, c.amount2);
        Run(s, exact);
        EXPECT_EQ(Pile(4), c.expected) << c.amount;
    }
}

TEST_F(ShuffleEngineTest, FailingRunsEndFalse) {
    struct Case {
        const char* name;
        Script script;
        int decksInPlay;
    };
    // Steps are added to the script stored last, so they have to follow their own push_back. A run
    // is false for a bad pile number or deck count as well as for cards that do not end in one
    // complete pile.
    std::vector<Case> cases;
    cases.push_back({"card left behind", Script(1, 0), 1});
    cases.back().script.Step('G', 2, 3, 1, 5);
    cases.push_back({"pile 150", Script(1, 0), 1});
    cases.back().script.Step('T', 2, 150);
    cases.push_back({"pile -2", Script(1, 0), 1});
    cases.back().script.Step('G', -2, 3, 1, 5);
    cases.push_back({"no pairs", Script(1, 0), 1});
    cases.back().script.Step('&', 2, 4);
    cases.push_back({"nine decks", Script(1, 0), 9});
    cases.push_back({"riffle into itself", Script(1, 0), 1});
    cases.back().script.Step('R', 2, 2);
    cases.push_back({"duplicated tokens", Script(1, 0), 1});
    cases.back().script.Step('G', 2, 3, 1, 26).Step('R', 3, 3).Step('T', 2, 3);
    for (auto& c : cases) {
        piles->ClearSizes();
        piles->FillStartPiles(52, 0);
        ShuffleSettings settings{.DecksInPlay = c.decksInPlay, .PrecisionMode = 2};
        EXPECT_FALSE(Run(c.script, settings)) << c.name;
    }
}

TEST_F(ShuffleEngineTest, StartStepChecksDecksAndPenetration) {
    // The accepted case has to stay last, since the pile check after the loop reads what it left
    // behind.
    for (const auto& [decks, penetration, ok] :
         {std::tuple{0, 50, false}, {9, 50, false}, {1, 101, false}, {1, -5, false}, {1, 50, true}}) {
        Script s(decks, penetration);
        s.Step('T', 1, 2);
        ShuffleSettings settings = exact;
        EXPECT_EQ(engine.StartShuffle(s.r, *piles, settings), ok) << decks << " " << penetration;
    }
    // The played cards (pile 1) go on top of the rest: the original order comes back.
    EXPECT_EQ(Pile(2), (Tokens{27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                               45, 46, 47, 48, 49, 50, 51, 52, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                               11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
}

TEST_F(ShuffleEngineTest, OnlySlotsTwoToSeventySevenRun) {
    piles->ClearSizes();
    piles->FillStartPiles(52, 0);
    Script s(1);
    s.Step('Z', 2, 5).Step('G', 2, 3, 1, 5);
    for (int slot : {78, 79}) {
        s.r.SetType(slot, 'G');
        R::At(s.r.FromPile, slot) = 3;
        R::At(s.r.ToPile, slot) = 9;
        R::At(s.r.Amount, slot) = 5;
        R::At(s.r.ByCards, slot) = 1;
    }
    Run(s, exact);
    EXPECT_EQ(piles->Size(3), 5);
    // If slot 78 ran, it would take a card from pile 3 to pile 9.
    EXPECT_EQ(piles->Size(9), 0);
    EXPECT_EQ(piles->LastPile, 3);
}

TEST_F(ShuffleEngineTest, SeededTableRunsKeepEveryCardOnce) {
    // Riffle and restack, strip, final riffle over six decks, from the table's start piles.
    Script s(6);
    s.Step('T', 1, 2)
        .Step('&', 2, 4, 0, 0, 1)
        .Set(&R::GrabPairs, 4)
        .Set(&R::Amount2, 6)
        .Set(&R::GrabPlusMinus, 4);
    s.Step('S', 4, 0, 0, 8, 3).Step('G', 4, 3, 0, 50, 10).Step('R', 3, 4);
    for (int i = 0; i < 500; ++i) {
        piles->ClearSizes();
        piles->FillStartPiles(312, 40 + i % 200);
        // The periods 3, 2 and 5 share no factor, so thirty runs meet every mix of the three
        // settings.
        ShuffleSettings settings{.DecksInPlay = 6,
                                 .PrecisionMode = i % 3,
                                 .MatchUnevenGrabs = i % 2 == 0,
                                 .TableShuffleActive = i % 5 == 0};
        ASSERT_TRUE(Run(s, settings)) << i;
        ASSERT_TRUE(IsPermutation(piles->Result(), 312)) << i;
    }
}

TEST_F(ShuffleEngineTest, RandomRecordsEndFalseOrInAPermutation) {
    // A generator apart from the engine's, so the scripts drawn do not depend on how many numbers
    // a shuffle consumes.
    RandomEngine fuzz(99);
    for (int i = 0; i < 300; ++i) {
        Script s(fuzz.Uniform(0, 9), fuzz.Uniform(-10, 110));
        const char kinds[] = "GRTBPS&LMX Z";
        for (int k = 0; k < fuzz.Uniform(1, 12); ++k)
            s.Step(kinds[fuzz.Uniform(0, 11)], fuzz.Uniform(-3, 12), fuzz.Uniform(-3, 12), fuzz.Uniform(0, 1),
                   fuzz.Uniform(-20, 120), fuzz.Uniform(0, 30))
                .Set(&R::GrabPairs, fuzz.Uniform(-5, 5))
                .Set(&R::KeepGrab, fuzz.Uniform(-1, 0))
                .Set(&R::Amount2, fuzz.Uniform(-5, 60));
        ShuffleSettings settings{.DecksInPlay = R::At(s.r.Amount, 1), .PrecisionMode = fuzz.Uniform(-1, 3)};
        // Returning false is acceptable, since decks 0 and 9 or a penetration of -10 or 110 can be
        // drawn too. What must not happen is true with a card lost or doubled.
        if (engine.StartShuffle(s.r, *piles, settings)) {
            ASSERT_TRUE(IsPermutation(piles->Result(), settings.DecksInPlay * 52)) << i;
        }
    }
}

}  // namespace
}  // namespace ovanta
