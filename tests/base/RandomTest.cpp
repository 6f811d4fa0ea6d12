#include <gtest/gtest.h>

#include <array>
#include <map>

#include "base/Random.h"

namespace ovanta {
namespace {

// Pinned outputs: a change here changes every seeded shoe, so it must be deliberate.
TEST(Random, SeededOutputIsPinned) {
    RandomEngine engine(12345);
    std::array<int, 10> uniform{};
    for (int& v : uniform)
        v = engine.Uniform(1, 52);
    EXPECT_EQ(uniform, (std::array<int, 10>{15, 46, 30, 19, 45, 30, 37, 41, 34, 34}));
    engine.Seed(7);
    EXPECT_DOUBLE_EQ(engine.Rnd(), 0.75438530415285798);
    // The standard fixes mt19937_64's 10000th output for the default seed.
    RandomEngine standard;
    for (int i = 1; i < 10000; ++i)
        standard.Next();
    EXPECT_EQ(standard.Next(), 9981545732273789042ULL);
}

TEST(Random, SeedRestartsTheSequence) {
    RandomEngine a(99);
    RandomEngine b;
    b.Seed(99);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Uniform(-5, 5), b.Uniform(-5, 5));
}

TEST(Random, RndStaysInTheUnitInterval) {
    RandomEngine engine(1);
    for (int i = 0; i < 10000; ++i) {
        const double r = engine.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, UniformCoversItsBoundsOnly) {
    RandomEngine engine(3);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[engine.Uniform(1, 6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [value, count] : seen)
        EXPECT_GT(count, 800) << value;  // far from the 1000 expected would mean a skewed draw

    EXPECT_EQ(engine.Uniform(4, 4), 4);
    const int swapped = engine.Uniform(9, 7);
    EXPECT_GE(swapped, 7);
    EXPECT_LE(swapped, 9);
    const int wide = engine.Uniform(INT32_MIN, INT32_MAX);  // the whole range must not overflow
    (void)wide;
}

}  // namespace
}  // namespace ovanta
