/*
 * Checks the flash drill's option page: how it packs into one 32-bit word and unpacks again, how
 * stored numbers are brought into range on loading, and how the chosen hands set becomes a list of
 * situations. A word of 0 stands for a new player's page, so packing that page gives a word other
 * than 0. Situation codes hold the dealer's row times 256 plus the hand, while the strategy, mask
 * and error tables use row times 10 plus column; the list tests check the step from one to the
 * other.
 */
#include <gtest/gtest.h>

#include <map>

#include "drills/FlashOptions.h"

namespace ovanta {
namespace {

// The bits are ORed in, so their order does not matter and a repeated bit changes nothing.
std::int32_t Bits(std::initializer_list<int> bits) {
    std::int32_t w = 0;
    for (int b : bits)
        w |= 1 << b;
    return w;
}

TEST(FlashOptionsTest, NewPlayerPageAndItsWord) {
    const FlashDrillOptions o = UnpackFlashOptions(0);
    EXPECT_EQ(o.Hands, kHandsDefault);
    EXPECT_EQ(o.Count, kCountZero);
    EXPECT_EQ(o.Cards, 0);
    EXPECT_EQ(o.Testing, 0);
    EXPECT_EQ(o.TimerMode, 0);
    EXPECT_FALSE(o.Gorilla);
    for (bool b : o.Situations)
        EXPECT_TRUE(b);
    EXPECT_EQ(PackFlashOptions(o), Bits({26, 18, 15, 14, 13, 12, 11, 10, 9, 6, 2}));

    PlayerRecord record;
    const FlashDrillOptions loaded = LoadFlashOptions(record);
    EXPECT_EQ(loaded.SetCount, 0);
    EXPECT_EQ(loaded.Decks, 4);
    EXPECT_EQ(loaded.Speed, 50);
    EXPECT_EQ(loaded.Rounds, 50);
}

TEST(FlashOptionsTest, EveryPageComesBackFromItsWord) {
    FlashDrillOptions o;
    // Seven hands sets, four counts and ten masks make 280 pages. Mask 0 is the hard one: it has
    // no box checked, so its word must still hold some other bit, as a plain 0 would come back
    // with all six boxes checked.
    for (int hands = 0; hands <= 6; ++hands)
        for (int count = 0; count <= 3; ++count)
            for (int mask = 0; mask < 64; mask += 7) {
                o.Hands = hands;
                o.Count = count;
                o.Cards = (hands + count) % 4;
                o.Testing = mask % 3;
                o.TimerMode = (mask / 7) % 3;
                o.Gorilla = (mask & 1) != 0;
                for (int b = 0; b < 6; ++b)
                    o.Situations[static_cast<std::size_t>(b)] = (mask >> b & 1) != 0;
                const FlashDrillOptions back = UnpackFlashOptions(PackFlashOptions(o));
                ASSERT_EQ(back, o) << hands << " " << count << " " << mask;
            }
}

TEST(FlashOptionsTest, HighBitsAreIgnoredAndGorillaIsBit27) {
    const std::int32_t word = Bits({26, 18, 12, 9, 6, 2});
    // 0xF0000000 covers bits 28 to 31, just above the Gorilla bit.
    EXPECT_EQ(UnpackFlashOptions(word | static_cast<std::int32_t>(0xF0000000u)), UnpackFlashOptions(word));
    EXPECT_TRUE(UnpackFlashOptions(word | Bits({27})).Gorilla);
    // A word of the high bits alone reads as a new player's.
    EXPECT_EQ(UnpackFlashOptions(static_cast<std::int32_t>(0xF0000000u)), FlashDrillOptions{});
}

TEST(FlashOptionsTest, BadStoredSettingsLoadWithinTheControls) {
    struct Case {
        std::int16_t SetCount, Rounds, Decks, Speed;
        int WantSet, WantRounds, WantDecks, WantSpeed;
    };
    // Zero and out-of-range values part ways: 0 decks load as the default 4, but -3 decks are
    // clamped to 1. Rounds differ again: 1 gives the default 50, 2 is kept, and 30000 passes
    // without an upper clamp.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0, 0, 50, 4, 50},
                                           {250, 1, 99, -5, 100, 50, 8, 5},
                                           {-250, 2, -3, 500, -100, 2, 1, 100},
                                           {7, 30000, 2, 20, 7, 30000, 2, 20}}) {
        PlayerRecord r;
        r.DrillSettings.Flash1 = c.SetCount;
        r.DrillSettings.Flash2 = c.Rounds;
        r.DrillSettings.Flash3 = c.Decks;
        r.DrillSettings.Flash4 = c.Speed;
        const FlashDrillOptions o = LoadFlashOptions(r);
        EXPECT_EQ(o.SetCount, c.WantSet);
        EXPECT_EQ(o.Rounds, c.WantRounds);
        EXPECT_EQ(o.Decks, c.WantDecks);
        EXPECT_EQ(o.Speed, c.WantSpeed);
    }
    // The alarm modes have their own range.
    PlayerRecord r;
    // Bit 7, where the word of the high-bits test had bit 9, picks a mode whose lowest speed is
    // 10; under word 0 the -5 above stopped at 5.
    r.FlashOptions = Bits({26, 18, 12, 7, 6, 2});
    r.DrillSettings.Flash4 = 5;
    EXPECT_EQ(LoadFlashOptions(r).Speed, 10);
}

TEST(FlashOptionsTest, StepTextsOfTheHandsButtons) {
    EXPECT_EQ(FlashStepText(kHandsMask), "Mask");
    EXPECT_EQ(FlashStepText(kHandsDefault), "Default Hands");
    EXPECT_EQ(FlashStepText(kHandsIndexes), "Hands with Indexes");
    // A doubled ampersand is the usual way to show a single one in a button caption.
    EXPECT_EQ(FlashStepText(kHandsBothErrors), "Drill && Play Errors");
}

TEST(FlashOptionsTest, DefaultListHasItsDuplicates) {
    const std::vector<FlashSituation> list = DefaultFlashHands();
    ASSERT_EQ(list.size(), 127u);
    std::map<std::pair<int, int>, int> seen;
    for (const FlashSituation& s : list)
        ++seen[{s.Code, s.Kind}];
    int twice = 0;
    for (const auto& [key, n] : seen)
        if (n == 2) ++twice;
    EXPECT_EQ(twice, 8);
    // Row 6 is up card 8, so the code is 6 * 256 + 16 = 1552. operator[] adds an unknown key with
    // count 0, so these look-ups come after the duplicates are counted.
    EXPECT_EQ((seen[{6 * 256 + 16, kFlashHardHitStand}]), 2);  // 16 v 8
    EXPECT_EQ((seen[{6 * 256 + 15, kFlashHardHitStand}]), 1);  // 15 v 8
    EXPECT_EQ((seen[{7 * 256 + 14, kFlashHardHitStand}]), 1);  // 14 v 9
    EXPECT_EQ(list[27], (FlashSituation{3 * 256 + 8, kFlashSoftDouble}));
    EXPECT_EQ(list[126], (FlashSituation{4 * 256 + 2, kFlashSoftDouble}));
}

TEST(FlashOptionsTest, ListsOfTheHandsSets) {
    FlashDrillOptions o;
    o.Situations = {false, false, false, false, true, false};  // "Surrender" alone
    o.Hands = kHandsIllustrious;
    const FlashListResult illustrious = BuildFlashList(o, {});
    ASSERT_EQ(illustrious.List.size(), 17u);
    // 1034 is 4 * 256 + 10, a pair of tens against 6. A split in the list while the split box is
    // off shows that the boxes do not filter this set.
    EXPECT_EQ(illustrious.List[16], (FlashSituation{1034, kFlashSplit}));

    StrategyMaskRecord mask;
    o.Hands = kHandsMask;
    EXPECT_EQ(
        BuildFlashList(o, {&mask}).Message,
        "You have CUSTOM set. Use the Set Mask button to select hands and Situations to select the tables to "
        "be used");
    mask.SetCell(0, 3 * 10 + 1, StrategyMaskRecord::kOn);  // hard 16 v 5, but its box is off
    EXPECT_FALSE(BuildFlashList(o, {&mask}).Message.empty());
    o.Situations[kBoxHardHitStand] = true;
    const FlashListResult masked = BuildFlashList(o, {&mask});
    ASSERT_EQ(masked.List.size(), 1u);
    EXPECT_EQ(masked.List[0], (FlashSituation{3 * 256 + 16, kFlashHardHitStand}));

    IndexTableSet indexes{};
    // 32000 in five tables and -32000 in the first both count as no index, so the list stays empty
    // until one cell gets a real value.
    for (auto& t : indexes)
        t.fill(32000);
    indexes[0].fill(-32000);
    o.Hands = kHandsIndexes;
    EXPECT_EQ(BuildFlashList(o, {nullptr, &indexes}).Message,
              "You have an INDEXES option set. There are no indexes for the situations specified.");
    indexes[5][9 * 10 + 1] = 3;  // surrender 16 v ace
    const FlashListResult indexed = BuildFlashList(o, {nullptr, &indexes});
    ASSERT_EQ(indexed.List.size(), 1u);
    EXPECT_EQ(indexed.List[0], (FlashSituation{9 * 256 + 16, kFlashSurrender}));

    ErrorTablesRecord errors;
    // The six drill-error tables follow the six for play errors, 100 cells apiece. This is cell
    // 942: splits, row 4, column 2, which the list turns into code 4 * 256 + 9.
    errors.Tables[(6 + 3) * 100 + 4 * 10 + 2] = 2;  // drill errors: 9-9 v 6
    o.Situations[kBoxSplits] = true;
    o.Hands = kHandsPlayErrors;
    EXPECT_EQ(
        BuildFlashList(o, {nullptr, nullptr, &errors}).Message,
        "You have an ERRORS option set. There have been no errors of the type and situation specified.");
    for (int hands : {kHandsDrillErrors, kHandsBothErrors}) {
        o.Hands = hands;
        const FlashListResult e = BuildFlashList(o, {nullptr, nullptr, &errors});
        ASSERT_EQ(e.List.size(), 1u);
        EXPECT_EQ(e.List[0], (FlashSituation{4 * 256 + 9, kFlashSplit}));
    }
}

TEST(FlashOptionsTest, StatisticsRowOfTheBoxes) {
    EXPECT_EQ(FlashSubDrill({false, false, false, false, false, false}), -1);
    for (int i = 0; i < 6; ++i) {
        std::array<bool, 6> one{};
        one[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(FlashSubDrill(one), i);
    }
    // Two boxes at once give row 6, just past the single-box rows 0 to 5.
    EXPECT_EQ(FlashSubDrill({true, false, true, false, false, false}), 6);
}

}  // namespace
}  // namespace ovanta
