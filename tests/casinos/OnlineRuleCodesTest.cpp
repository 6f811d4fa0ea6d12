/*
 * Checks how short rule codes from an online game change a player's numbered options, deck count
 * and dealt percentage. DecodeRuleCode is tried one code at a time on a player reset to the online
 * base; LoadOnlineGame then runs the whole path of reset, codes, penetration and table limits.
 * Options are compared as whole sets, so a code that also touches an unrelated option fails its
 * case.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "casinos/OnlineRuleCodes.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

PlayerRecord BasePlayer(bool peeksOnTen = false) {
    PlayerRecord p;
    // The pattern makes leftovers visible: 0 and 6 start on and must be cleared by the reset,
    // while 1 and 20 start off and must be set.
    for (int n = 0; n < 100; ++n)
        SetOption(p, n, n % 3 == 0);
    // Must come before the reset, because the reset keeps whatever value 17 has by then.
    SetOption(p, 17, peeksOnTen);
    ResetToOnlineBase(p);
    p.Decks = 6;
    p.DealPercent = 75;
    return p;
}

std::set<int> OnOptions(const PlayerRecord& p) {
    std::set<int> on;
    for (int n = 0; n < 100; ++n)
        if (GetOption(p, n)) on.insert(n);
    return on;
}

const std::set<int> kBase = {1, 3, 18, 20, 22, 24, 33, 36};

TEST(OnlineRuleCodes, BaseKeepsOnlyOptionSeventeen) {
    EXPECT_EQ(OnOptions(BasePlayer()), kBase);
    std::set<int> withPeek = kBase;
    withPeek.insert(17);
    EXPECT_EQ(OnOptions(BasePlayer(true)), withPeek);
}

// Each code (and alias) against the base: options it adds and removes.
TEST(OnlineRuleCodes, EveryCodeAndAlias) {
    // Two empty sets mean that the base already agrees with the code or that the text is ignored.
    // Cell texts such as 70%-75% are included because a row of codes may carry them.
    const struct {
        const char* Code;
        std::set<int> Added;
        std::set<int> Removed;
    } cases[] = {
        {"2n", {30}, {}},
        {"5c21", {41}, {}},
        {"678", {72}, {}},
        {"6c21", {42}, {}},
        {"777", {43}, {}},
        {"xn1:1y", {53}, {}},
        {"n2:1", {30}, {}},
        {"n1:1n2:1", {53}, {}},
        {"lsxna", {61, 2}, {}},
        {"bj n6:5", {99}, {}},
        {"21p", {19}, {}},
        {"6uw", {27}, {}},
        {"hspa", {13}, {}},
        {"ni", {}, {20}},
        {"nsjq", {52}, {}},
        {"nw", {92}, {}},
        {"eh", {23, 12}, {}},
        {"npk", {}, {}},
        {"21m", {97}, {}},
        {"da2", {}, {}},
        {"dh2", {}, {1}},
        {"da3", {50}, {}},
        {"da4", {15, 50}, {}},
        {"dax", {15, 50}, {}},
        {"sp3", {}, {}},
        {"sp2", {79}, {3}},
        {"sp1", {}, {3}},
        {"nspa", {69}, {}},
        {"spa2", {4}, {}},
        {"spa1", {}, {}},
        {"spa3", {4}, {}},
        {"das", {0}, {}},
        {"d10", {}, {1, 24, 36, 33}},
        {"d1011", {}, {1, 24, 36, 33}},
        {"d11", {}, {1, 24, 36, 33}},
        {"ajh", {37}, {}},
        {"dbx", {14}, {}},
        {"d3", {15}, {}},
        {"d8", {}, {1, 33}},
        {"D8-11", {}, {1, 33}},
        {"d9", {}, {1, 33, 36}},
        {"d9-11", {}, {1, 33, 36}},
        {"es", {16}, {}},
        {"e10", {34}, {}},
        {"es10", {34}, {}},
        {"fd", {7}, {}},
        {"fu", {}, {}},
        {"fup", {}, {}},
        {"h17", {6}, {}},
        {"s17", {}, {}},
        {"ls", {2}, {}},
        {"LSR", {2}, {}},
        {"ma", {38}, {}},
        {"nh", {23}, {}},
        {"nr", {}, {3}},
        {"nrs", {}, {3}},
        {"o/u", {11}, {}},
        {"o/u7", {76, 11}, {}},
        {"pk", {17}, {}},
        {"ra", {4}, {}},
        {"rm", {39}, {}},
        {"td", {40}, {}},
        {"s7", {55}, {}},
        {"5", {41}, {}},
        {"6", {42}, {}},
        {"6w", {27}, {}},
        {"b21", {30}, {}},
        {"rb", {56}, {}},
        {"bo", {54}, {}},
        {"p21", {47}, {}},
        {"s2", {46}, {}},
        {"ma1", {38, 65}, {}},
        {"ma1-3", {38, 65}, {}},
        {"ma2", {38, 66}, {}},
        {"ma1-2", {38, 66}, {}},
        {"ma3", {38, 67}, {}},
        {"ma2-3", {38, 67}, {}},
        {"aj2", {68}, {}},
        {"na", {69}, {}},
        {"o/u*", {11, 70}, {}},
        {"tbj", {59}, {}},
        {"21w", {71}, {}},
        {"dtt", {9}, {}},
        {"os", {77}, {}},
        {"bje", {53}, {}},
        {"rsa", {4}, {}},
        {"unknown", {}, {}},
        {"", {}, {}},
        {"70%-75%", {}, {}},
        {"$5-$500", {}, {}},
    };
    for (const auto& c : cases) {
        PlayerRecord p = BasePlayer();
        DecodeRuleCode(c.Code, p);
        // For sp2 this gives the base without 3 and with 79.
        std::set<int> expected = kBase;
        for (const int n : c.Removed)
            expected.erase(n);
        expected.insert(c.Added.begin(), c.Added.end());
        EXPECT_EQ(OnOptions(p), expected) << c.Code;
        // Codes that start with a digit, such as 6uw or 21p, must not be read as deck counts.
        EXPECT_EQ(p.Decks, 6) << c.Code;
        EXPECT_EQ(p.DealPercent, 75) << c.Code;
    }
    // On the base alone npk changes nothing, since 12 is already off. Turning 12 on with eh first
    // proves that npk clears it.
    PlayerRecord p = BasePlayer();
    DecodeRuleCode("eh", p);
    DecodeRuleCode("npk", p);
    EXPECT_FALSE(GetOption(p, 12));
    DecodeRuleCode("lsxna", p);
    EXPECT_FALSE(GetOption(p, 16));
}

TEST(OnlineRuleCodes, DecksAndPenetrationCodes) {
    // 1d and 8D set the decks, but 0d and 9d are out of range and leave 6. The p codes set a fixed
    // percentage instead.
    const struct {
        const char* Code;
        std::int16_t Decks;
        std::int16_t DealPercent;
    } cases[] = {{"1d", 1, 75}, {"8D", 8, 75}, {"9d", 6, 75}, {"0d", 6, 75}, {"-p", 6, 60},
                 {"=p", 6, 70}, {"~p", 6, 70}, {"?p", 6, 70}, {"+p", 6, 80}};
    for (const auto& c : cases) {
        PlayerRecord p = BasePlayer();
        DecodeRuleCode(c.Code, p);
        EXPECT_EQ(p.Decks, c.Decks) << c.Code;
        EXPECT_EQ(p.DealPercent, c.DealPercent) << c.Code;
    }
}

TEST(OnlineRuleCodes, PenetrationOfAGame) {
    // The result is the mean of both ends, with halves going to the even number: 60 and 75 give
    // 67.5, so 68, but 61 and 72 give 66.5, so 66. A mean above 100 becomes 100 and one as low as
    // 5 becomes 33, though 20 stands. If an end is not a number, the player's 50 stays. Adding the
    // ends in the last two rows would overflow 32 bits.
    const struct {
        const char* Min;
        const char* Max;
        std::int16_t Expected;
    } cases[] = {{"60", "75", 68},
                 {"61", "72", 66},
                 {"3", "7", 33},
                 {"100", "200", 100},
                 {"20", "20", 20},
                 {"x", "75", 50},
                 {"", "", 50},
                 {"2147483647", "2147483647", 100},
                 {"-2147483648", "-2147483648", 33}};
    for (const auto& c : cases) {
        PlayerRecord p;
        p.DealPercent = 50;
        LoadOnlineGame({{}, c.Min, c.Max, "5", "1000"}, p);
        EXPECT_EQ(p.DealPercent, c.Expected) << c.Min << " " << c.Max;
    }
    // Without numbers, the percentage set by a code or by the earlier load stays. The lower bound
    // applies to a kept value too, which is why 5 ends as 33.
    PlayerRecord small;
    small.DealPercent = 5;
    LoadOnlineGame({{"=p"}, "", "", "", ""}, small);
    EXPECT_EQ(small.DealPercent, 70);
    LoadOnlineGame({{}, "", "", "", ""}, small);
    EXPECT_EQ(small.DealPercent, 70);
    small.DealPercent = 5;
    LoadOnlineGame({{}, "", "", "", ""}, small);
    EXPECT_EQ(small.DealPercent, 33);
}

TEST(OnlineRuleCodes, LimitsOfAGame) {
    using Pairs = std::array<std::int16_t, 10>;
    // Limits holds five minimum and maximum pairs, with zeros where a pair is not used. Choice
    // counts pairs from zero and points to the one that starts at the game's minimum: 2 for
    // 10-500. 40000 does not fit in 16 bits, so that row gets the same defaults as unreadable
    // text.
    const struct {
        const char* Min;
        const char* Max;
        Pairs Limits;
        std::int16_t Choice;
    } cases[] = {
        {"10", "500", {10, 25, 0, 0, 10, 500, 25, 500, 0, 0}, 2},
        {"5", "1000", {0, 0, 5, 300, 10, 1000, 25, 1000, 0, 0}, 1},
        {"25", "30000", {0, 0, 25, 300, 0, 0, 25, 5000, 100, 30000}, 1},
        {"5", "1250", {0, 0, 5, 300, 10, 1000, 25, 1000, 0, 0}, 1},
        {"x", "y", {0, 0, 5, 300, 10, 2000, 25, 2500, 100, 2500}, 1},
        {"5", "40000", {0, 0, 5, 300, 10, 2000, 25, 2500, 100, 2500}, 1},
    };
    for (const auto& c : cases) {
        PlayerRecord p;
        // Slots 10 and 11 lie past the five pairs; these marks prove that a load leaves them
        // alone.
        p.TableLimits[10] = 7;
        p.TableLimits[11] = 9;
        LoadOnlineGame({{}, "70", "70", c.Min, c.Max}, p);
        EXPECT_EQ(
            (Pairs{p.TableLimits[0], p.TableLimits[1], p.TableLimits[2], p.TableLimits[3], p.TableLimits[4],
                   p.TableLimits[5], p.TableLimits[6], p.TableLimits[7], p.TableLimits[8], p.TableLimits[9]}),
            c.Limits)
            << c.Min << "-" << c.Max;
        EXPECT_EQ(p.LimitChoice, c.Choice) << c.Min << "-" << c.Max;
        EXPECT_EQ(p.TableLimits[10], 7);
        EXPECT_EQ(p.TableLimits[11], 9);
    }
}

TEST(OnlineRuleCodes, RowWithCodesKeepsOptionSeventeenUnlessPeek) {
    PlayerRecord p;
    SetOption(p, 17, true);
    p.Decks = 2;
    LoadOnlineGame({{"6d", "h17", "D8-11", "sp2", "70%", "$5-$500"}, "70", "70", "5", "500"}, p);
    EXPECT_TRUE(GetOption(p, 17));
    EXPECT_EQ(p.Decks, 6);
    // From the base, h17 adds 6, D8-11 removes 1 and 33, and sp2 trades 3 for 79. 17 survives from
    // before the load.
    EXPECT_EQ(OnOptions(p), (std::set<int>{6, 17, 18, 20, 22, 24, 36, 79}));
    SetOption(p, 17, false);
    LoadOnlineGame({{"pk"}, "", "", "", ""}, p);
    EXPECT_TRUE(GetOption(p, 17));
}

}  // namespace
}  // namespace ovanta
