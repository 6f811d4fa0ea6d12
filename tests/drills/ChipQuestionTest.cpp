/*
 * Checks the rules of the chip drill: how options load from the player record and pack into one
 * word, how typed numbers are read, how a question is drawn and how an answer is judged. The
 * random engines have fixed seeds, so the loops check rules that hold for each draw and a failure
 * can be repeated. A question carries its chips and their total, and an answer is judged against
 * such a total.
 */
#include <gtest/gtest.h>

#include "drills/ChipQuestion.h"

namespace ovanta {
namespace {

const ChipPicture kPicture{600, 520, 66, 50, 6};

TEST(ChipOptionsTest, NewPlayerAndStoredCounts) {
    PlayerRecord r;
    const ChipDrillOptions o = LoadChipOptions(r);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(o.Sizes[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(o.Sizes[6]);
    EXPECT_FALSE(o.Mixed);
    EXPECT_EQ(o.TimerMode, 0);
    EXPECT_EQ(o.Testing, 0);
    EXPECT_EQ(o.TestCount, 50);
    EXPECT_EQ(o.Speed, 50);
    EXPECT_EQ(o.Tolerance, 0);
    EXPECT_EQ(o.MaxHeight, 12);

    // The counts below 2 load as the default of 50, while 2 is taken as it stands.
    for (const auto& [stored, loaded] :
         std::vector<std::pair<int, int>>{{1, 50}, {0, 50}, {-4, 50}, {2, 2}}) {
        r.DrillSettings.Chips1 = static_cast<std::int16_t>(stored);
        EXPECT_EQ(LoadChipOptions(r).TestCount, loaded) << stored;
    }
    // Bad stored values load within the controls; a negative tolerance stays what it is.
    r.DrillSettings.Chips5 = 32767;
    r.DrillSettings.Chips4 = -20;
    EXPECT_EQ(LoadChipOptions(r).MaxHeight, 30);
    EXPECT_EQ(LoadChipOptions(r).Tolerance, -20);
}

TEST(ChipOptionsTest, WordRoundTrip) {
    // Starting from an unpacked 0 gives the fields that the word does not hold the same values as
    // in the comparison below, which covers the whole struct.
    ChipDrillOptions o = UnpackChipOptions(0);
    o.Sizes = {false, false, false, true, false, true, false};
    o.TimerMode = 1;
    o.Testing = 1;
    o.Mixed = true;
    // 1317 is 1024 + 256 + 32 + 4 + 1: five bits, for the five settings turned on above.
    EXPECT_EQ(PackChipOptions(o), 1317);
    EXPECT_EQ(UnpackChipOptions(1317), o);
    // "Count Up" loads with the alarm's range.
    PlayerRecord r;
    o.TimerMode = 2;
    r.ChipOptions = PackChipOptions(o);
    // 5 lies below that range and is raised to 10.
    r.DrillSettings.Chips2 = 5;
    EXPECT_EQ(LoadChipOptions(r).Speed, 10);
}

TEST(ChipOptionsTest, TypedSettings) {
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Letters and exponents
    // give no value, and a number out of range is held at the type's limit.
    EXPECT_EQ(TypedSetting16("12.5"), 12);
    EXPECT_EQ(TypedSetting16("13.5"), 14);
    EXPECT_EQ(TypedSetting16("abc"), std::nullopt);
    EXPECT_EQ(TypedSetting16("1e9"), std::nullopt);
    EXPECT_EQ(TypedSetting16("99999999999"), 32767);
    EXPECT_EQ(TypedSetting32("99999999999"), 2147483647);
    EXPECT_EQ(TypedSetting32("-99999999999"), -2147483647 - 1);
}

TEST(ChipQuestionTest, OneDollarChipsAlone) {
    // Unlike the options of a new player, a default ChipDrillOptions has no size checked.
    ChipDrillOptions o;
    o.Sizes[1] = true;
    RandomEngine random(3);
    for (int n = 0; n < 300; ++n) {
        const ChipQuestion q = DrawChipQuestion(o, kPicture, random);
        ASSERT_FALSE(q.Impossible);
        ASSERT_GE(q.Chips.size(), 10u);
        ASSERT_EQ(q.Total, static_cast<std::int64_t>(q.Chips.size()));
    }
}

TEST(ChipQuestionTest, MixedChipsKeepToTheCheckedSizes) {
    ChipDrillOptions o;
    o.Sizes[2] = o.Sizes[4] = true;
    o.Mixed = true;
    RandomEngine random(4);
    bool both = false;
    for (int n = 0; n < 200; ++n) {
        const ChipQuestion q = DrawChipQuestion(o, kPicture, random);
        std::int64_t total = 0;
        int fives = 0;
        for (const ChipPlacement& c : q.Chips) {
            ASSERT_TRUE(c.Face == 2 || c.Face == 4);
            total += c.Face == 2 ? 5 : 100;
            fives += c.Face == 2;
        }
        ASSERT_EQ(total, q.Total);
        // A single question may use one size alone, so a mix has to turn up only somewhere in the
        // 200.
        both = both || (fives > 0 && fives < static_cast<int>(q.Chips.size()));
    }
    EXPECT_TRUE(both);
}

TEST(ChipQuestionTest, EveryChipLiesInThePicture) {
    ChipDrillOptions o;
    o.Sizes = {false, true, true, true, true, true, true};
    // 30 is the greatest height that loading lets through.
    o.MaxHeight = 30;
    RandomEngine random(9);
    // The range loop binds to the Chips member, which keeps the temporary question alive until the
    // loop ends.
    for (int n = 0; n < 200; ++n)
        for (const ChipPlacement& c : DrawChipQuestion(o, kPicture, random).Chips) {
            ASSERT_GE(c.Y, 0);
            ASSERT_LE(c.Y + kPicture.ChipHeight, kPicture.Height);
            ASSERT_GE(c.X, 0);
            ASSERT_LE(c.X + kPicture.ChipWidth, kPicture.Width);
        }
}

TEST(ChipQuestionTest, MaxHeightOneStillReachesTenChips) {
    ChipDrillOptions o;
    o.Sizes[3] = true;
    o.MaxHeight = 1;
    RandomEngine random(2);
    for (int n = 0; n < 100; ++n) {
        const ChipQuestion q = DrawChipQuestion(o, kPicture, random);
        ASSERT_FALSE(q.Impossible);
        ASSERT_GE(q.Chips.size(), 10u);
        ASSERT_EQ(q.Total, 25 * static_cast<std::int64_t>(q.Chips.size()));
    }
    // With no size checked there is nothing to draw.
    EXPECT_TRUE(DrawChipQuestion(ChipDrillOptions{}, kPicture, random).Impossible);
}

TEST(ChipQuestionTest, AnswersWithinTheTolerance) {
    struct Case {
        const char* Text;
        std::int32_t Tolerance;
        ChipVerdict Want;
    };
    // The margin fits a percentage of the typed answer, not of the total. For 909 it is 90.9, less
    // than the 91 missing, and for 1112 it is 111.2, less than the 112 too many; 1100 is off by
    // 100 with 110 allowed. 1000.4 is rounded first and so is Right.
    for (const Case& c : std::vector<Case>{{"1000", 0, ChipVerdict::Right},
                                           {"1000.4", 0, ChipVerdict::Right},
                                           {"950", 0, ChipVerdict::Wrong},
                                           {"950", 10, ChipVerdict::Near},
                                           {"1100", 10, ChipVerdict::Near},
                                           {"909", 10, ChipVerdict::Wrong},
                                           {"1112", 10, ChipVerdict::Wrong},
                                           {"950", -10, ChipVerdict::Wrong},
                                           {"", 10, ChipVerdict::Wrong},
                                           {"abc", 10, ChipVerdict::Wrong},
                                           {"1e9", 10, ChipVerdict::Wrong},
                                           {"99999999999", 100, ChipVerdict::Wrong}})
        EXPECT_EQ(JudgeChipAnswer(c.Text, 1000, c.Tolerance), c.Want) << c.Text << " " << c.Tolerance;
}

}  // namespace
}  // namespace ovanta
