#include "analysis/KeyMemo.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

// Enough keys to grow the table several times, spaced as card-set keys are (five bits a value),
// so that many share their low bits.
TEST(KeyMemo, KeepsEveryValueThroughGrowthAndForgetsThemOnClear) {
    KeyMemo<double> memo;
    constexpr int kKeys = 20000;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kKeys; ++i)
            memo.Insert(static_cast<std::uint64_t>(i) << 5, i + 0.5);
        for (int i = 0; i < kKeys; ++i) {
            const double* v = memo.Find(static_cast<std::uint64_t>(i) << 5);
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(*v, i + 0.5);
        }
        EXPECT_EQ(memo.Find((static_cast<std::uint64_t>(kKeys) << 5) + 1), nullptr);
        memo.Clear();
        EXPECT_EQ(memo.Find(0), nullptr);
        EXPECT_EQ(memo.Find(std::uint64_t{7} << 5), nullptr);
    }
}

}  // namespace
}  // namespace ovanta
