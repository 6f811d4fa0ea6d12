/*
 * Checks the shuffle analysis against results worked out by hand and against exact probabilities.
 * A run function fills the piles with one shuffled stack; AnalyzeShuffle calls it repeatedly and
 * tallies the order it finds, and the grid functions turn the tally into percentages, highlights
 * and clipboard text. The perfect riffle repeats one order, so its figures are exact, while the
 * uniform tallies are compared with a mean and a tolerance of five standard deviations. Seeds are
 * fixed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>

#include "shuffle/SegmentAnalysis.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/SingleRunAnalysis.h"

namespace ovanta {
namespace {

// A uniform permutation of 1..n in pile 2: the run the tests put in the shuffle's place.
AnalysisRunFn UniformRun(RandomEngine& random, int n) {
    // The generator is held by reference and must outlive the returned function. Its state runs on
    // between calls, so successive runs draw new orders.
    return [&random, n](PileModel& piles) {
        // A pile's row is stored one index above its number, and cards start at element 1 of the
        // row, so element 0 is left alone.
        auto& row = piles.Piles[static_cast<std::size_t>(PileModel::kUnplayedPile + 1)];
        std::iota(row.begin() + 1, row.begin() + 1 + n, std::int16_t{1});
        // Fisher-Yates from the last position up: position i swaps with one of 1..i, itself
        // included, which makes all n! orders equally likely if the generator is even. The loop
        // ends at 2 because position 1 could only swap with itself.
        for (int i = n; i > 1; --i)
            std::swap(row[static_cast<std::size_t>(i)], row[static_cast<std::size_t>(random.Uniform(1, i))]);
        piles.PileSize[static_cast<std::size_t>(PileModel::kUnplayedPile + 1)] = static_cast<std::int16_t>(n);
        piles.LastPile = PileModel::kUnplayedPile;
        return true;
    };
}

// One deck, half played, one riffle of single cards in "Exact": 27, 1, 28, 2, ..., 52, 26.
struct PerfectRiffle {
    ShuffleRecord shuffle =
        *ParseShuffleScript("start decks=1 penetration=50 pm=10\nriffle from=1 to=2\n").Shuffle;
    RandomEngine random{5};
    // Built from random, so random must stay declared above it: members are initialised in
    // declaration order.
    ShuffleEngine engine{random};
    std::unique_ptr<PileModel> piles = std::make_unique<PileModel>();
    AnalysisRunFn Run() {
        return [this](PileModel& p) { return AnalysisRun(engine, shuffle, p, {.DecksInPlay = 1}, true); };
    }
};

TEST(AnalyzeShuffle, PerfectRiffleSegmentMapByHand) {
    PerfectRiffle f;
    const auto r = AnalyzeShuffle({.Kind = AnalysisKind::SegmentMaps, .Cards = 52, .SegmentSize = 13},
                                  f.Run(), *f.piles);
    ASSERT_EQ(r.Outcome, AnalysisOutcome::Done);
    EXPECT_EQ(r.RunsMade, 4000);
    EXPECT_EQ(f.piles->Token(2, 1), 27);
    EXPECT_EQ(f.piles->Token(2, 52), 26);
    // Positions 1..13 hold tokens 27..33 (segment 3) and 1..6 (segment 1), and so on:
    // 7 cards are 54 % of a segment, 6 are 46 %.
    const SegmentMapGrid g = SegmentMapPercentages(r.Tally);
    // Token k of the top half lands at position 2k, so segment 1 puts tokens 1..6 at 2..12 and
    // 7..13 at 14..26: 6/13 is 46 % and 7/13 is 54 %. The rows of goes are old segments; those of
    // comes are new ones.
    const std::vector<std::string> goes = {"46,54,0,0", "0,0,46,54", "54,46,0,0", "0,0,54,46"};
    const std::vector<std::string> comes = {"46,0,54,0", "54,0,46,0", "0,46,0,54", "0,54,0,46"};
    for (std::size_t w = 0; w < 4; ++w) {
        EXPECT_EQ(PercentList(g.Goes[w]), goes[w]) << w + 1;
        EXPECT_EQ(PercentList(g.ComesFrom[w]), comes[w]) << w + 1;
    }
    EXPECT_EQ(g.Highest, 54);
}

TEST(AnalyzeShuffle, PerfectRiffleAceColumnsByHand) {
    // Every examined card is preceded by its neighbours 1 and 2 places away (and with N = 6 the
    // one 3 places away), never by one 4 places away.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {4, {"100%", "100%", "100%", "100%", "0%", "100%", "0%", "0%"}},
        {6, {"100%", "100%", "100%", "100%", "100%", "100%", "100%", "0%"}},
    };
    // With N = 4 the card at position 8 is token 4, after 2, 29, 3 and 30: two neighbours found,
    // so the columns that want three or four read 0 %.
    for (const auto& [previous, want] : cases) {
        PerfectRiffle f;
        const auto r = AnalyzeShuffle(
            {.Kind = AnalysisKind::AceSequences, .Cards = 52, .SegmentSize = 13, .PreviousCards = previous},
            f.Run(), *f.piles);
        ASSERT_EQ(r.Outcome, AnalysisOutcome::Done);
        const auto texts = AceSequenceTexts(r.Tally);
        ASSERT_EQ(texts.size(), 4u);
        for (const auto& row : texts)
            EXPECT_EQ(row, want) << previous;
        // Each run examines 52 - N positions.
        int examined = 0;
        for (int g = 1; g <= 4; ++g)
            examined += r.Tally.At(g, kAceColumns);
        // The first N positions have fewer than N cards before them and are skipped: N = 4 leaves
        // 48 a run, 192000 in all.
        EXPECT_EQ(examined, 4000 * (52 - previous));
    }
}

TEST(AnalyzeShuffle, UniformSegmentMapTalliesMatchTheirMeans) {
    RandomEngine random(11);
    auto piles = std::make_unique<PileModel>();
    const int n = 104, s = 20;  // K = 6, the last segment 4 cards
    const auto r = AnalyzeShuffle({.Kind = AnalysisKind::SegmentMaps, .Cards = n, .SegmentSize = s},
                                  UniformRun(random, n), *piles);
    ASSERT_EQ(r.Outcome, AnalysisOutcome::Done);
    ASSERT_EQ(r.Tally.SegmentCount, 6);
    const auto size = [&](int g) { return std::min(s, n - (g - 1) * s); };
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y) {
            const double a = size(x), b = size(y);
            // For two full segments the mean is 4000 * 20 * 20 / 104, about 15385. The variance is
            // the hypergeometric one, because the cards of a segment are drawn without
            // replacement.
            const double mean = 4000.0 * a * b / n;
            const double var = 4000.0 * a * b * (n - a) * (n - b) / (static_cast<double>(n) * n * (n - 1));
            EXPECT_LT(std::abs(r.Tally.At(x, y) - mean), 5 * std::sqrt(var)) << x << "," << y;
        }
    // The partial segment's list sums to its share of a full segment.
    const SegmentMapGrid g = SegmentMapPercentages(r.Tally);
    const int sum = std::accumulate(g.Goes[5].begin(), g.Goes[5].end(), 0);
    // Percentages are taken of a full segment, so 4 cards of 20 add up to 20; six rounded entries
    // can shift the sum by up to 3.
    EXPECT_NEAR(sum, 20, 3);
}

// Chance of exactly k successes when cards are drawn without replacement. Factorials go through
// lgamma, where lgamma(a + 1) is ln a!, so the large values stay in range until the final exp.
double Hypergeometric(int population, int successes, int draws, int k) {
    // Impossible counts return 0 here, since they would put negative numbers into the factorials.
    if (k < 0 || k > successes || draws - k > population - successes || k > draws) return 0;
    const auto lc = [](int a, int b) {
        return std::lgamma(a + 1.0) - std::lgamma(b + 1.0) - std::lgamma(a - b + 1.0);
    };
    return std::exp(lc(successes, k) + lc(population - successes, draws - k) - lc(population, draws));
}

TEST(AnalyzeShuffle, UniformAceColumnsFollowTheHypergeometricTail) {
    RandomEngine random(12);
    auto piles = std::make_unique<PileModel>();
    const int n = 52, s = 13, N = 13, runs = 4000;
    const auto r =
        AnalyzeShuffle({.Kind = AnalysisKind::AceSequences, .Cards = n, .SegmentSize = s, .PreviousCards = N},
                       UniformRun(random, n), *piles);
    ASSERT_EQ(r.Outcome, AnalysisOutcome::Done);
    // Column: (b, at least, exactly-or-more) as the headings read.
    struct Column {
        int b, a;
        bool exact;
    };
    const Column columns[] = {{1, 1, true}, {2, 1, false}, {2, 2, true},  {3, 2, false},
                              {3, 3, true}, {4, 2, false}, {4, 3, false}, {4, 4, true}};
    // A card's thirteen predecessors are a random draw from the other 51, so the count of its
    // neighbours among them is hypergeometric. Tokens near the ends of the deck have fewer
    // neighbours, hence the sum over single tokens.
    for (int g = 1; g <= 4; ++g) {
        for (int i = 0; i < 8; ++i) {
            const Column& c = columns[i];
            double mean = 0, var = 0;
            for (int t = (g - 1) * s + 1; t <= g * s; ++t) {
                // Token 1 with b = 2 has min(52, 3) - max(1, -1) = 2 neighbours; token 10 has 12 -
                // 8 = 4.
                const int m = std::min(n, t + c.b) - std::max(1, t - c.b);  // neighbours within b
                double p = 0;
                for (int k = c.a; k <= (c.exact ? c.a : m); ++k)
                    p += Hypergeometric(n - 1, m, N, k);
                const double q = p * (n - N) / n;  // examined: not among the first N
                mean += runs * q;
                var += runs * q * (1 - q);
            }
            EXPECT_LT(std::abs(r.Tally.At(g, i + 1) - mean), 5 * std::sqrt(var) + 1)
                << g << " column " << i + 1;
        }
        EXPECT_NEAR(r.Tally.At(g, kAceColumns), runs * s * (n - N) / double(n),
                    5 * std::sqrt(runs * s * 0.25));
    }
}

TEST(AnalyzeShuffle, ElevenFailedAttemptsMakeItUnstable) {
    int attempts = 0;
    auto piles = std::make_unique<PileModel>();
    const auto r = AnalyzeShuffle(
        {}, [&](PileModel&) { return ++attempts < 0; }, *piles);
    EXPECT_EQ(r.Outcome, AnalysisOutcome::Unstable);
    // One first try and ten retries, after which the analysis gives up.
    EXPECT_EQ(attempts, 11);
    EXPECT_EQ(r.RunsMade, 0);
}

TEST(AnalyzeShuffle, RetriesStartAgainForEveryRun) {
    int attempts = 0;
    RandomEngine random(1);
    auto uniform = UniformRun(random, 52);
    auto piles = std::make_unique<PileModel>();
    // Ten failures before every success still completes.
    const auto r = AnalyzeShuffle(
        {.Runs = 3}, [&](PileModel& p) { return ++attempts % 11 == 0 && uniform(p); }, *piles);
    EXPECT_EQ(r.Outcome, AnalysisOutcome::Done);
    // Attempts 11, 22 and 33 succeed. A failure count carried over from run to run would pass the
    // limit during the second.
    EXPECT_EQ(attempts, 33);
}

TEST(AnalyzeShuffle, StopsBeforeTheNextRunWhenAsked) {
    RandomEngine random(2);
    auto piles = std::make_unique<PileModel>();
    std::stop_source stop;
    std::vector<int> reports;
    const auto r = AnalyzeShuffle({}, UniformRun(random, 52), *piles, stop.get_token(), [&](int made) {
        reports.push_back(made);
        // Requested from within the report of run 1, so run 2 is not begun.
        stop.request_stop();
    });
    EXPECT_EQ(r.Outcome, AnalysisOutcome::Cancelled);
    EXPECT_EQ(r.RunsMade, 1);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_EQ(piles->Size(2), 52);  // the last run stays in the piles
}

TEST(SegmentAnalysisGrid, SegmentCountsAndEdges) {
    EXPECT_EQ(MapSegmentCount(312, 26), 12);
    EXPECT_EQ(MapSegmentCount(312, 20), 16);
    EXPECT_EQ(MapSegmentCount(52, 52), 1);
    EXPECT_EQ(MapSegmentCount(52, 6), 9);
    // One deck, one segment: both lists read 100.
    RandomEngine random(4);
    auto piles = std::make_unique<PileModel>();
    const auto r = AnalyzeShuffle({.Cards = 52, .SegmentSize = 52}, UniformRun(random, 52), *piles);
    const SegmentMapGrid g = SegmentMapPercentages(r.Tally);
    EXPECT_EQ(PercentList(g.Goes[0]), "100");
    EXPECT_EQ(PercentList(g.ComesFrom[0]), "100");
}

TEST(SegmentAnalysisGrid, NothingExaminedLeavesTheCellsEmpty) {
    RandomEngine random(4);
    auto piles = std::make_unique<PileModel>();
    // No position has 52 cards before it, so the examined count is 0 and no percentage can be
    // formed.
    const auto r = AnalyzeShuffle(
        {.Kind = AnalysisKind::AceSequences, .Cards = 52, .SegmentSize = 26, .PreviousCards = 52, .Runs = 5},
        UniformRun(random, 52), *piles);
    const auto texts = AceSequenceTexts(r.Tally);
    ASSERT_EQ(texts.size(), 2u);
    for (const auto& row : texts)
        for (const auto& cell : row)
            EXPECT_EQ(cell, "");
}

TEST(HighlightRows, GreaterThanNotEqual) {
    SegmentMapGrid g;
    // A list is picked when it holds an entry above 25: the 30 passes, four entries of exactly 25
    // do not.
    g.Goes = {{30, 20, 10}, {25, 25, 25, 25}};
    g.ComesFrom = {{25, 25, 25, 25}, {26, 0}};
    const auto rows = HighlightRows(g, 25);
    EXPECT_TRUE(rows[0].Goes);
    EXPECT_FALSE(rows[0].ComesFrom);
    EXPECT_FALSE(rows[1].Goes);
    EXPECT_TRUE(rows[1].ComesFrom);
    // One below the highest value, so that the strict comparison still picks the highest.
    EXPECT_EQ(AutoHighlightThreshold(100, 25), 99);  // only the lists holding 100 go green
    EXPECT_EQ(AutoHighlightThreshold(1, 25), 25);    // 0 is below the spin
    EXPECT_EQ(AutoHighlightThreshold(54, 25), 53);
}

TEST(SegmentAnalysisGrid, ExportOfTwoSegmentsHasThreeLines) {
    std::vector<std::vector<std::string>> cells = {
        AnalysisHeadings(AnalysisKind::SegmentMaps), {"1", "50,50", "50,50"}, {"2", "50,50", "50,50"}};
    const std::string text = GridClipboardText(cells);
    EXPECT_EQ(text.substr(0, text.find('\r') + 1), "Seg\tWhere seg. Goes\tWhere Seg. Comes From\t\r");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3);
    EXPECT_EQ(AnalysisHeadings(AnalysisKind::AceSequences).size(), 9u);
}

}  // namespace
}  // namespace ovanta
