/*
 * Runs shuffle files from the starter data folder through the engine and checks what comes out.
 * Each parameterised case loads one file, shuffles once from a fixed seed and compares the final
 * order with stored numbers, then makes thousands of further runs whose results must be
 * permutations of the tokens 1 to n. The pinned run has to come first, because all the runs draw
 * from one generator and an earlier draw would shift the order. A separate test checks that the
 * template file loads with a name but an empty first slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/ShuffleFiles.h"
#include "shuffle/ShuffleEngine.h"
#include "support/StarterData.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

fs::path Starter(const std::string& name) {
    return test::StarterDataFolder() / name;
}

// With the size fixed at n, no token out of range and none repeated, none can be missing either.
// For n = 3, {1, 3, 3} fails at the second 3. The range test stands before the lookup so that a
// bad token never indexes the vector.
bool EveryTokenOnce(std::span<const std::int16_t> tokens, int n) {
    if (static_cast<int>(tokens.size()) != n) return false;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    for (std::int16_t t : tokens) {
        if (t < 1 || t > n || seen[static_cast<std::size_t>(t)]) return false;
        seen[static_cast<std::size_t>(t)] = true;
    }
    return true;
}

struct StarterCase {
    const char* file;
    int decks;
    std::vector<int> firstTokens;  // the final order's first ten under seed 2026
    long weighted;                 // sum of position x token over the final order
};

class StarterShuffles : public ::testing::TestWithParam<StarterCase> {};

// The same seed gives the same shoe: the starter shuffles' final orders are pinned, and many
// seeded runs in every precision keep every card once.
TEST_P(StarterShuffles, PinnedOrderAndEveryRunAPermutation) {
    const StarterCase& c = GetParam();
    auto shuffle = LoadShuffleFile(Starter(c.file));
    ASSERT_TRUE(shuffle) << c.file;
    EXPECT_EQ(ShuffleRecord::At(shuffle->Amount, 1), c.decks);
    EXPECT_FALSE(shuffle->ShuffleName.Trimmed().empty());
    const int n = c.decks * 52;
    RandomEngine random(2026);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    ShuffleSettings settings{.DecksInPlay = c.decks, .PrecisionMode = 0};
    ASSERT_TRUE(engine.StartShuffle(*shuffle, *piles, settings));
    const auto final = piles->Result();
    std::vector<int> first(final.begin(), final.begin() + 10);
    // Covers the order beyond the first ten tokens: swapping two different tokens anywhere changes
    // this sum.
    long weighted = 0;
    for (std::size_t i = 0; i < final.size(); ++i)
        weighted += static_cast<long>(i + 1) * final[i];
    EXPECT_EQ(first, c.firstTokens) << c.file;
    EXPECT_EQ(weighted, c.weighted) << c.file;

    // Precision cycles through three values and uneven grabs through two, so any six runs in a row
    // cover every combination.
    for (int run = 0; run < 10000; ++run) {
        settings.PrecisionMode = run % 3;
        settings.MatchUnevenGrabs = run % 2 == 0;
        ASSERT_TRUE(engine.StartShuffle(*shuffle, *piles, settings)) << c.file << " run " << run;
        ASSERT_TRUE(EveryTokenOnce(piles->Result(), n)) << c.file << " run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starters, StarterShuffles,
    ::testing::Values(StarterCase{"USH0.dat", 6, {257, 137, 288, 98, 138, 258, 289, 99, 139, 259}, 7812897},
                      StarterCase{"USH1.dat", 1, {4, 43, 48, 22, 29, 12, 5, 30, 49, 39}, 35605},
                      StarterCase{"USH2.dat", 2, {61, 39, 62, 92, 55, 29, 81, 8, 82, 30}, 295403},
                      StarterCase{"USH6.dat", 6, {282, 126, 283, 127, 284, 285, 286, 128, 129, 275}, 7189833},
                      StarterCase{"USH7.dat", 6, {244, 90, 245, 91, 92, 93, 246, 247, 94, 248}, 6815506},
                      StarterCase{
                          "USH8.dat", 8, {334, 389, 124, 390, 335, 191, 125, 336, 192, 391}, 18196527}));

TEST(StarterShuffles, TheTemplateHasANameAndNoSteps) {
    const auto shuffle = LoadShuffleFile(Starter("defush.dat"));
    ASSERT_TRUE(shuffle);
    EXPECT_EQ(shuffle->Type(1), '\0');
    EXPECT_EQ(shuffle->ShuffleName.Trimmed(), "New Shuffle");
}

}  // namespace
}  // namespace ovanta
