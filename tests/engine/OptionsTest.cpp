/*
 * Checks the numbered options of a player record and the helpers that pack flags into a 32-bit
 * word. Options are bytes in two flag arrays, reached by number through GetOption, SetOption and
 * SetOptionValue. PushOptionBit and PopOptionBit work as a stack: the last flag pushed comes off
 * first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Options.h"

namespace ovanta {
namespace {

// Elements 0 to 200 of both arrays get a written 'N', so that one 'Y' set later stands out.
PlayerRecord AllOff() {
    PlayerRecord r;
    for (std::size_t i = 0; i < 201; ++i) {
        r.RuleFlags.Set(i, 'N');
        r.EnvFlags.Set(i, 'N');
    }
    return r;
}

TEST(Options, EachNumberReadsItsOwnFlag) {
    struct Case {
        int n;
        bool rule;
        std::size_t index;
    };
    // The split is at 100: 99 is RuleFlags[99], 100 is EnvFlags[0] and 300 is EnvFlags[200].
    for (const Case c : {Case{0, true, 0}, Case{99, true, 99}, Case{100, false, 0}, Case{153, false, 53},
                         Case{300, false, 200}}) {
        PlayerRecord r = AllOff();
        (c.rule ? r.RuleFlags : r.EnvFlags).Set(c.index, 'Y');
        EXPECT_TRUE(GetOption(r, c.n)) << c.n;
        // Only that option is on.
        for (int other = 0; other <= kLastOption; ++other) {
            if (other != c.n) {
                ASSERT_FALSE(GetOption(r, other)) << c.n << " vs " << other;
            }
        }
    }
}

// Small 'y', '1', blanks and zero bytes are all off, so a cleared record has the tested options
// off.
TEST(Options, OnlyCapitalYIsOn) {
    PlayerRecord r;  // cleared: zero bytes
    EXPECT_FALSE(GetOption(r, 300));
    for (const char c : {'N', 'y', ' ', '\0', '1'}) {
        r.EnvFlags.Set(5, c);
        EXPECT_FALSE(GetOption(r, 105)) << int(c);
    }
    r.EnvFlags.Set(5, 'Y');
    EXPECT_TRUE(GetOption(r, 105));
}

TEST(Options, SetWritesYOrN) {
    PlayerRecord r;
    SetOption(r, 42, true);
    EXPECT_EQ(r.RuleFlags.At(42), 'Y');
    SetOption(r, 42, false);
    EXPECT_EQ(r.RuleFlags.At(42), 'N');
    SetOption(r, 300, true);
    EXPECT_EQ(r.EnvFlags.At(200), 'Y');

    struct Case {
        int value;
        char flag;
    };
    // Only -1 counts as true here; 1 and 2 write 'N'.
    for (const Case c : {Case{-1, 'Y'}, Case{1, 'N'}, Case{0, 'N'}, Case{2, 'N'}}) {
        SetOptionValue(r, 124, c.value);
        EXPECT_EQ(r.EnvFlags.At(24), c.flag) << c.value;
    }
}

// The whole record is compared afterwards, so an out-of-range number that wrote to some
// neighbouring byte would be noticed.
TEST(Options, NumbersOutsideTheModelAreOffAndIgnored) {
    PlayerRecord r = AllOff();
    const PlayerRecord before = r;
    for (const int n : {-1, -100, 301, 1000, 32767}) {
        SetOption(r, n, true);
        SetOptionValue(r, n, -1);
        EXPECT_FALSE(GetOption(r, n)) << n;
    }
    EXPECT_EQ(r, before);
}

std::int32_t Pushed(const std::vector<bool>& flags) {
    std::int32_t word = 0;
    for (const bool f : flags)
        PushOptionBit(word, f);
    return word;
}

// Each push doubles the word and adds the new flag: true, false, true gives 1, 2, 5.
TEST(OptionBits, PushPutsTheFirstFlagHighest) {
    EXPECT_EQ(Pushed({true, false, true}), 5);
    EXPECT_EQ(Pushed({true, true, false, false}), 12);
    EXPECT_EQ(Pushed({false, false, true}), 1);
    EXPECT_EQ(Pushed(std::vector<bool>(29, true)), (1 << 29) - 1);
}

// Halving drops the fraction toward zero: -3 leaves -1, where an arithmetic shift would leave -2.
TEST(OptionBits, PopTakesTheLowestBitAndHalvesTowardZero) {
    struct Case {
        std::int32_t word;
        bool bit;
        std::int32_t rest;
    };
    for (const Case c : {Case{5, true, 2}, Case{2, false, 1}, Case{1, true, 0}, Case{0, false, 0},
                         Case{-3, true, -1}, Case{-1, true, 0}, Case{-4, false, -2}}) {
        std::int32_t w = c.word;
        EXPECT_EQ(PopOptionBit(w), c.bit) << c.word;
        EXPECT_EQ(w, c.rest) << c.word;
    }
}

TEST(OptionBits, PopReturnsPushedFlagsInReverse) {
    const std::vector<bool> flags = {true, false, false, true, true, false, true};
    std::int32_t w = Pushed(flags);
    for (auto it = flags.rbegin(); it != flags.rend(); ++it)
        EXPECT_EQ(PopOptionBit(w), *it);
    EXPECT_EQ(w, 0);
}

// Doubling the largest value and adding 1 wraps to -1, and doubling the smallest wraps to 0; the
// top bit is lost without signed overflow.
TEST(OptionBits, PushingPastThirtyOneBitsDoesNotOverflow) {
    std::int32_t w = std::numeric_limits<std::int32_t>::max();
    PushOptionBit(w, true);
    EXPECT_EQ(w, -1);
    w = std::numeric_limits<std::int32_t>::min();
    PushOptionBit(w, false);
    EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace ovanta
