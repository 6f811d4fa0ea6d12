/*
 * Checks the figures behind the cut window's graph: plotted values, scale, bars, labels and strip
 * colours. Most tests lay out a shoe in a known order, fill a CutGraphInput through Input(),
 * change a setting or two and compare the result of BuildCutGraph with values worked out by hand.
 * The upper half describes the shoe before the cut, the lower half the shoe after it. Running
 * counts are in tenths of a point, so one point reads as 10. The last test draws random shoes
 * instead and compares their aces with probability theory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Random.h"
#include "shuffle/CutGraph.h"

namespace ovanta {
namespace {

// Indexed by card value, with the ace at 1, the tens at 10 and slot 0 unused. Over a deck the tags
// cancel: 20 low cards give +200 tenths, 4 aces and 16 tens give -200.
constexpr std::array<std::int16_t, 11> kHiLo{0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
// Differs from kHiLo in the seven alone. Its four sevens leave a deck at +40 tenths, the four
// points of imbalance used further down.
constexpr std::array<std::int16_t, 11> kKnockOut{0, -10, 10, 10, 10, 10, 10, 10, 0, 0, -10};

// Repeats the codes 1 to 52 for each deck. A code's rank is (code - 1) % 13 + 1, so every
// thirteenth card from the first is an ace.
CutShoe DeckOrder(int decks) {
    std::vector<std::int16_t> cards(static_cast<std::size_t>(decks * 52));
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = static_cast<std::int16_t>(i % 52 + 1);
    return LoadCutShoe(cards, {}, decks);
}

// The result keeps a pointer to the shoe, so the shoe must outlive it. A shoe cut later is also
// seen by the next build from the same input.
CutGraphInput Input(const CutShoe& shoe, int graphType, int method) {
    CutGraphInput in;
    in.Shoe = &shoe;
    in.Settings.GraphType = graphType;
    in.Settings.CountMethod = method;
    in.CountTags = kHiLo;
    in.ShuffleDecks = shoe.Size / 52;
    in.Penetration = 75;
    return in;
}

// Positions beyond the end of a graph hold an empty optional, so the number of filled ones shows
// where plotting stopped.
int Plotted(const CutGraphHalf& half) {
    return static_cast<int>(
        std::count_if(half.Values.begin(), half.Values.end(), [](auto v) { return v.has_value(); }));
}

TEST(CutCountValues, FixedCountsBalanceOverADeckAndZeroTagsReadAsHiLo) {
    const std::array<std::int16_t, 11> none{};
    const std::array<std::int16_t, 10> custom{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(CutCountValues(kTrueCount, none, custom), kHiLo);
    EXPECT_EQ(CutCountValues(kRunningCount, kKnockOut, custom), kKnockOut);
    // The custom array has no unused slot: its index 0 is the ace, so the ten's value comes from
    // index 9 and lands in slot 10.
    EXPECT_EQ(CutCountValues(kCustomCountRC, kHiLo, custom)[10], 10);
    for (int method : {kTenCount, kAceTenCount, kAceCount}) {
        const auto v = CutCountValues(method, kHiLo, custom);
        // A deck holds 16 cards that count as tens and four of each other value.
        int deck = v[1] * 4 + v[10] * 16;
        for (int i = 2; i <= 9; ++i)
            deck += v[static_cast<std::size_t>(i)] * 4;
        EXPECT_EQ(deck, 0) << method;
    }
}

TEST(CutCountValues, AColourTagCountsTheSecondHalfOfTheDeckAsTheTableDoes) {
    std::array<std::int16_t, 11> v{};
    v[7] = 10000;
    EXPECT_EQ(CutCardPoints(7, v), 0);
    // Code 33 is a seven too, since 32 % 13 + 1 = 7, but it lies among codes 27 to 52. Code 7 lies
    // in the first half and counts nothing; codes outside 1 to 52 count nothing either.
    EXPECT_EQ(CutCardPoints(33, v), 10);
    EXPECT_EQ(CutCardPoints(0, v), 0);
    EXPECT_EQ(CutCardPoints(99, v), 0);
}

TEST(CutGraph, TrueCountStopsAtThePenetrationRunningCountDoesNot) {
    const CutShoe shoe = DeckOrder(6);
    // 75 % of 312 cards is 234.
    EXPECT_EQ(Plotted(BuildCutGraph(Input(shoe, kRunningTotal, kTrueCount)).Upper), 234);
    EXPECT_EQ(Plotted(BuildCutGraph(Input(shoe, kRunningTotal, kRunningCount)).Upper), 312);
    // A penetration of 150 % stops one card short of the end: a true count needs cards behind it.
    CutGraphInput deep = Input(shoe, kRunningTotal, kTrueCount);
    deep.Penetration = 150;
    EXPECT_EQ(Plotted(BuildCutGraph(deep).Upper), 311);
}

TEST(CutGraph, TheTrueCountIsPerHalfDeckBehindThePosition) {
    // Four twos first, the other twos after card 208: a custom count of the twos alone.
    std::vector<std::int16_t> cards;
    std::vector<std::int16_t> others;
    for (int d = 0; d < 6; ++d)
        for (int c = 1; c <= 52; ++c)
            ((c - 1) % 13 == 1 && cards.size() < 4 ? cards : others).push_back(static_cast<std::int16_t>(c));
    // Puts the 20 remaining twos behind the 288 other cards. The count therefore stays at 40
    // tenths from card 4 to card 292, well past the penetration at card 234.
    std::stable_partition(others.begin(), others.end(), [](std::int16_t c) { return (c - 1) % 13 != 1; });
    cards.insert(cards.end(), others.begin(), others.end());
    const CutShoe shoe = LoadCutShoe(cards, {}, 6);
    CutGraphInput in = Input(shoe, kRunningTotal, kCustomCountTC);
    // Index 1 is the two, because the custom values start with the ace.
    in.CustomCountValues = {0, 10, 0, 0, 0, 0, 0, 0, 0, 0};
    const CutGraph g = BuildCutGraph(in);
    // The value is the running count x 26 / the cards behind: 40 x 26 / 104 = 10.
    EXPECT_EQ(g.Upper.Values[207], 10);  // 40 tenths with 104 cards behind
    EXPECT_EQ(g.Upper.Values[0], 1);     // round(26 x 10 / 311)
    EXPECT_EQ(g.Upper.Scale, 13);        // 40 tenths with 78 cards behind at the penetration
}

TEST(CutGraph, TrueCountOutsideARunningTotalIsTheRunningCount) {
    const CutShoe shoe = DeckOrder(2);
    // Both types plot local sums or averages, so choosing the true count must give the same values
    // as the running count.
    for (int type : {kBySegment, kMovingAverage}) {
        const CutGraph tc = BuildCutGraph(Input(shoe, type, kTrueCount));
        const CutGraph rc = BuildCutGraph(Input(shoe, type, kRunningCount));
        EXPECT_FALSE(tc.T);
        EXPECT_EQ(tc.Upper.Values, rc.Upper.Values) << type;
    }
}

TEST(CutGraph, ForceBalancedTakesOutTheImbalanceOfARunningCount) {
    const CutShoe shoe = DeckOrder(1);
    CutGraphInput in = Input(shoe, kRunningTotal, kRunningCount);
    in.CountTags = kKnockOut;
    // The imbalance is passed in as points and is not worked out from the tags.
    in.ShoeImbalance = 4;  // four points a deck
    in.ForceBalanced = true;
    const CutGraph g = BuildCutGraph(in);
    EXPECT_EQ(g.S, 40);
    EXPECT_TRUE(g.F);
    // The correction grows with the cards passed, 40 x n / 52 after n cards: all 40 at card 52,
    // and 0.77 at card 1.
    EXPECT_EQ(g.Upper.Values[51], 0);       // the whole deck counts +4, all of it imbalance
    EXPECT_EQ(g.Upper.Values[0], -10 - 1);  // the ace, less 40 x 1/52 rounded

    // No effect on the fixed and custom counts, nor without a pivot.
    for (int method : {kTenCount, kAceTenCount, kAceCount, kCustomCountRC}) {
        CutGraphInput fixed = Input(shoe, kRunningTotal, method);
        fixed.ShoeImbalance = 4;
        const auto plain = BuildCutGraph(fixed).Upper.Values;
        fixed.ForceBalanced = true;
        EXPECT_EQ(BuildCutGraph(fixed).Upper.Values, plain) << method;
    }
    // ShoeImbalance keeps its default here, and the flag must then change nothing.
    CutGraphInput noPivot = Input(shoe, kRunningTotal, kRunningCount);
    const auto plain = BuildCutGraph(noPivot).Upper.Values;
    noPivot.ForceBalanced = true;
    EXPECT_EQ(BuildCutGraph(noPivot).Upper.Values, plain);
}

TEST(CutGraph, AFlatShoeStillGetsRangeLabelsFromTheFloors) {
    const CutShoe shoe = DeckOrder(1);
    struct Case {
        int Type;
        bool Invert;
        const char* Top;
        const char* Bottom;
    };
    // No custom values are set, so all plotted values are zero and the labels show the smallest
    // range: half a point for a running total, 0.3 for the other two types. The negative end is at
    // the top unless the graph is inverted.
    for (const Case& c :
         {Case{kRunningTotal, false, "-0.5", "0.5"}, Case{kRunningTotal, true, "0.5", "-0.5"},
          Case{kBySegment, false, "-0.3", "0.3"}, Case{kMovingAverage, false, "-0.3", "0.3"}}) {
        CutGraphInput in = Input(shoe, c.Type, kCustomCountRC);
        in.Settings.InvertGraph = c.Invert;
        const CutGraph g = BuildCutGraph(in);
        EXPECT_EQ(g.Upper.TopLabel, c.Top) << c.Type;
        EXPECT_EQ(g.Upper.BottomLabel, c.Bottom) << c.Type;
        // The lower half has a range label even though no cut was made.
        EXPECT_EQ(g.Lower.TopLabel, c.Top) << c.Type;
    }
    // The argument is in tenths, and a zero after the decimal point is dropped.
    EXPECT_EQ(CutRangeText(123), "12.3");
    EXPECT_EQ(CutRangeText(-120), "-12");
}

TEST(CutGraph, BarsScaleTo51RowsAndInvert) {
    const CutShoe shoe = DeckOrder(1);
    CutGraphInput in = Input(shoe, kRunningTotal, kRunningCount);
    const CutGraph g = BuildCutGraph(in);
    // Hi-Lo down a deck in order: the ace -10, then +50 by the six, the peak.
    EXPECT_EQ(g.Upper.Scale, 40);
    EXPECT_EQ(g.Upper.Bars[0], -13);  // round(51 x -10 / 40)
    // The total at the six is -10 + 50 = 40, which equals the scale, so the bar fills all 51 rows.
    EXPECT_EQ(g.Upper.Bars[5], 51);
    in.Settings.InvertGraph = true;
    EXPECT_EQ(BuildCutGraph(in).Upper.Bars[5], -51);
}

TEST(CutGraph, SegmentsAreStepsLabelledFromTwentyCards) {
    const CutShoe shoe = DeckOrder(6);
    struct Case {
        int Size;
        std::size_t Labels;
    };
    // 19 cards is one below the smallest labelled size. 312 / 26 gives 12 labels; 312 / 20 gives
    // 15, as the 12 cards left over get none.
    for (const Case& c : {Case{19, 0}, Case{26, 12}, Case{20, 15}}) {
        CutGraphInput in = Input(shoe, kBySegment, kAceCount);
        in.Settings.SegmentSize = c.Size;
        const CutGraph g = BuildCutGraph(in);
        EXPECT_EQ(g.Upper.Labels.size(), c.Labels) << c.Size;
        // The first and last card of a segment carry the same value, the sum of the whole segment.
        EXPECT_EQ(g.Upper.Values[0], g.Upper.Values[static_cast<std::size_t>(c.Size - 1)]) << c.Size;
    }
    CutGraphInput in = Input(shoe, kBySegment, kAceCount);
    in.Settings.SegmentSize = 26;
    const CutGraph g = BuildCutGraph(in);
    // Deck order: the first 26 cards hold two aces, 24 x 1 - 2 x 12 = 0; the label is sum / 10.
    EXPECT_EQ(g.Upper.Values[0], 0);
    EXPECT_EQ(g.Upper.Labels[0], (CutSegmentLabel{26, 26, "0"}));
}

TEST(CutGraph, TheMovingAverageLooksForwardAndShortensAtTheEnd) {
    const CutShoe shoe = DeckOrder(1);
    CutGraphInput in = Input(shoe, kMovingAverage, kRunningCount);
    in.Settings.AverageCards = 5;
    const CutGraph g = BuildCutGraph(in);
    // The window covers the card itself and the four after it: (-10 + 4 x 10) / 5 = 6.
    EXPECT_EQ(g.Upper.Values[0], 6);
    EXPECT_EQ(g.Upper.Values[51], -10);  // the last card alone
    // The Hi-Lo tags are balanced, yet the values shift, because the correction follows
    // ShoeImbalance alone.
    in.ShoeImbalance = 4;
    in.ForceBalanced = true;
    // The last window is one card, but S x W / 52 subtracts the full window: -10 - 40 x 5 / 52.
    EXPECT_EQ(BuildCutGraph(in).Upper.Values[51], -14);
}

TEST(CutGraph, TheLowerHalfWaitsForACutAndStartsAfresh) {
    CutShoe shoe = DeckOrder(1);
    CutGraphInput in = Input(shoe, kRunningTotal, kRunningCount);
    in.Settings.ShowAces = true;
    CutGraph before = BuildCutGraph(in);
    EXPECT_EQ(Plotted(before.Lower), 0);
    EXPECT_FALSE(before.Lower.TopLabel.empty());
    EXPECT_TRUE(std::all_of(before.LowerLines.begin(), before.LowerLines.end(),
                            [](std::uint32_t c) { return c == kNoStripColor; }));
    CutTheShoe(shoe, 1);  // the ace goes to the back
    const CutGraph after = BuildCutGraph(in);
    // With the ace at the back the lower total begins at the two. Carrying the upper half's -10
    // forward would give 0 here.
    EXPECT_EQ(after.Lower.Values[0], 10);  // the two, from 0
    EXPECT_EQ(after.LowerLines[51], in.AceColor);
}

TEST(CutGraph, NinesColourAsTensOnlyWhenTheyCountAsTensAndNeverInTheGraph) {
    const CutShoe shoe = DeckOrder(1);
    CutGraphInput in = Input(shoe, kRunningTotal, kCustomCountRC);
    in.Settings.ShowTens = true;
    // Index 8 is the nine, and the ninth card of the shoe is the first nine.
    in.CustomCountValues = {0, 0, 0, 0, 0, 0, 0, 0, 10, 0};  // only nines count
    in.NinesAsTens = true;
    CutGraph g = BuildCutGraph(in);
    EXPECT_TRUE(g.StripWhite);
    EXPECT_EQ(g.UpperLines[8], in.TenColor);
    EXPECT_EQ(g.Upper.Values[8], 10);
    // Without the option the colour leaves the nine at position 8 but stays on the ten at position
    // 9.
    in.NinesAsTens = false;
    g = BuildCutGraph(in);
    EXPECT_EQ(g.UpperLines[8], kNoStripColor);
    EXPECT_EQ(g.UpperLines[9], in.TenColor);
}

TEST(CutGraph, BadInputDrawsWithDefaults) {
    const CutShoe shoe = DeckOrder(2);
    for (int decks : {0, 9}) {
        CutGraphInput in = Input(shoe, kRunningTotal, kRunningCount);
        in.ShuffleDecks = decks;
        in.ShoeImbalance = 4;
        in.ForceBalanced = true;
        EXPECT_EQ(BuildCutGraph(in).S, 20) << decks;  // read as the shoe's two decks
    }
    // An unknown graph type gives no graphs and no range labels, unlike a flat shoe, which keeps
    // its labels.
    CutGraphInput none = Input(shoe, -1, kRunningCount);
    const CutGraph g = BuildCutGraph(none);
    EXPECT_FALSE(g.HasGraphs);
    EXPECT_TRUE(g.Upper.TopLabel.empty());
}

// Aces per segment of the random shoes, read from the ace count, follow the hypergeometric law.
TEST(CutGraph, AcesPerSegmentOfRandomShoesAreHypergeometric) {
    constexpr int kDecks = 6, kSegment = 26, kShoes = 1500;
    RandomEngine random(20261214);
    CutShoe shoe = DeckOrder(kDecks);
    std::array<int, 6> observed{};
    for (int k = 0; k < kShoes; ++k) {
        RandomizeCutShoe(shoe, false, random);
        CutGraphInput in = Input(shoe, kBySegment, kAceCount);
        in.Settings.SegmentSize = kSegment;
        // The position examined moves on by one segment per shoe and wraps after 12: shoe 13 looks
        // at segment 1, which starts at card index 26.
        const CutGraph g = BuildCutGraph(in);
        // One segment a shoe, so the samples are independent.
        const std::size_t at = static_cast<std::size_t>(k % (shoe.Size / kSegment) * kSegment);
        // Other cards count +1 and an ace -12, so a segment with a aces sums to (26 - a) - 12a =
        // 26 - 13a. A sum of 0 thus means two aces, and the remainder check below must hold for
        // any segment.
        const std::int64_t sum = *g.Upper.Values[at];
        ASSERT_EQ((kSegment - sum) % 13, 0);
        const auto aces = static_cast<std::size_t>((kSegment - sum) / 13);
        // Five or more aces share the last bin, which keeps its expected number from becoming too
        // small for the chi-square test.
        ++observed[std::min<std::size_t>(aces, 5)];
    }
    // Works with logarithms of the binomial coefficients, as the factorials of 312 cards would
    // overflow a double.
    const auto choose = [](int n, int k) {
        return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
    };
    const int n = kDecks * 52, aces = 4 * kDecks;
    double chi = 0, tail = 1;
    for (int a = 0; a <= 5; ++a) {
        // The last bin takes the probability left over by bins 0 to 4, so the six add up to 1.
        double p = tail;
        if (a < 5) {
            p = std::exp(choose(aces, a) + choose(n - aces, kSegment - a) - choose(n, kSegment));
            tail -= p;
        }
        const double expected = p * kShoes;
        chi += (observed[static_cast<std::size_t>(a)] - expected) *
               (observed[static_cast<std::size_t>(a)] - expected) / expected;
    }
    // Six bins with a fixed total leave five degrees of freedom.
    EXPECT_LT(chi, 20.5);  // 5 degrees of freedom, p = 0.001
}

}  // namespace
}  // namespace ovanta
