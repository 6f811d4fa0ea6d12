/*
 * Checks how drill choices are kept in a player record and read back. Choices are packed as single
 * bits into two words while speeds and decks have fields of their own, and loading brings whatever
 * it finds into the range of the controls. PackCountOptions and UnpackCountOptions work on the
 * words alone; StoreCountOptions and LoadCountOptions work on the whole record. The last test
 * covers numbers typed under the bars.
 */
#include "drills/DrillOptions.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

TEST(CountDrillOptions, ZeroWordsGiveTheInitialChoices) {
    // A stored zero reads as the initial choice and not as the low end of the bar, so an unset
    // deal speed gives 184 rather than 4.
    const CountDrillOptions o = LoadCountOptions(PlayerRecord{});
    EXPECT_EQ(o, CountDrillOptions{});
    EXPECT_EQ(o.DealSpeed, 184);
    EXPECT_EQ(o.Decks, 4);
    EXPECT_EQ(o.TestSpeed, 10);
}

TEST(CountDrillOptions, EachChoiceLandsOnItsBit) {
    struct Case {
        const char* Name;
        void (*Set)(CountDrillOptions&);
        bool SecondWord;
        int Bit;
    };
    const Case cases[] = {
        {"quick count", [](CountDrillOptions& o) { o.Drill = 0; }, false, 16},
        {"orientation mixed", [](CountDrillOptions& o) { o.Orientation = 2; }, false, 13},
        {"accuracy two", [](CountDrillOptions& o) { o.Accuracy = 2; }, false, 10},
        {"placement diagonal", [](CountDrillOptions& o) { o.Placement = 2; }, false, 7},
        {"deal until 2 cards", [](CountDrillOptions& o) { o.DealUntil = 2; }, false, 3},
        {"count up", [](CountDrillOptions& o) { o.TimerMode = 2; }, false, 0},
        {"nines", [](CountDrillOptions& o) { o.SideCards[9] = true; }, true, 28},
        {"aces side", [](CountDrillOptions& o) { o.SideCards[1] = true; }, true, 24},
        {"bias positive", [](CountDrillOptions& o) { o.Bias = 2; }, true, 21},
        {"two counts", [](CountDrillOptions& o) { o.TwoCounts = true; }, true, 20},
        {"36 cards", [](CountDrillOptions& o) { o.Resolution = 3; }, true, 19},
        {"card", [](CountDrillOptions& o) { o.Resolution = 0; }, true, 16},
        {"other sc delta", [](CountDrillOptions& o) { o.Drill = 11; }, true, 15},
        {"aces left", [](CountDrillOptions& o) { o.Drill = 1; }, true, 5},
        {"single", [](CountDrillOptions& o) { o.CardsMode = 0; }, true, 4},
        {"mixed 1-3", [](CountDrillOptions& o) { o.CardsMode = 4; }, true, 0},
    };
    // Each row changes one choice from the initial set and looks at one bit, so a moved bit is
    // caught even if packing and unpacking moved together.
    for (const auto& c : cases) {
        CountDrillOptions o;
        c.Set(o);
        const CountOptionWords w = PackCountOptions(o);
        const std::int32_t word = c.SecondWord ? w.Word2 : w.Word1;
        EXPECT_NE(word & (1 << c.Bit), 0) << c.Name;
    }
    // The first word uses bits 0 to 16 and the second bits 0 to 28. The bounds catch a choice that
    // strays above them, and the side cards are set because they hold the top bits.
    EXPECT_LT(PackCountOptions({}).Word1, 1 << 17);
    CountDrillOptions all;
    for (int rank : {1, 2, 7, 8, 9})
        all.SideCards[rank] = true;
    EXPECT_LT(PackCountOptions(all).Word2, 1 << 29);
}

TEST(CountDrillOptions, StoringAndRestoringAreInverse) {
    CountDrillOptions a;
    a.Drill = 7;
    a.TwoCounts = true;
    a.Resolution = 2;
    a.Accuracy = 1;
    a.Bias = 1;
    a.DealUntil = 2;
    a.Placement = 3;
    a.Orientation = 1;
    a.CardsMode = 4;
    a.TimerMode = 1;
    for (int rank : {1, 2, 7, 8, 9})
        a.SideCards[rank] = true;
    // The two sets take opposite ends of the bars, 4 and 200, 8 and 1, 400 and 5, so clamping on
    // load must leave both ends alone.
    a.DealSpeed = 4;
    a.Decks = 8;
    a.TestSpeed = 400;
    CountDrillOptions b;
    b.Drill = 0;
    b.Placement = 2;
    b.CardsMode = 2;
    b.SideCards[8] = true;
    b.DealSpeed = 200;
    b.Decks = 1;
    b.TestSpeed = 5;
    for (const CountDrillOptions& o : {a, b}) {
        PlayerRecord record;
        StoreCountOptions(o, record);
        EXPECT_EQ(LoadCountOptions(record), o);
    }
}

TEST(CountDrillOptions, TwoBitsOfOneGroupLeaveTheLaterRestored) {
    CountOptionWords w;
    w.Word1 = (1 << 16) | (1 << 9) | (1 << 7) | (1 << 15) |
              (1 << 14);            // quick count; placements 0, 2; orientations 0, 1
    w.Word2 = (1 << 7) | (1 << 9);  // running count and ace bet count
    const CountDrillOptions o = UnpackCountOptions(w);
    // Drill n sits on bit n + 4 of the second word, so bits 7 and 9 are drills 3 and 5. Placement
    // n sits on bit 9 - n of the first word, so bits 9 and 7 are placements 0 and 2.
    EXPECT_EQ(o.Drill, 5);      // higher index restored later, and after quick count
    EXPECT_EQ(o.Placement, 0);  // lower index restored later
    EXPECT_EQ(o.Orientation, 0);
}

TEST(CountDrillOptions, FieldsOutOfRangeAreBroughtToTheControls) {
    PlayerRecord record;
    record.DrillSettings.Count1 = 204;  // would make the deal interval divide by zero
    record.DrillSettings.Count3 = 12;   // would overrun the shoe
    record.DrillSettings.Count2 = -5;
    // All bits set means that every group holds several choices at once, and loading must still
    // end on a drill that exists.
    record.CountOptions1 = -1;
    record.CountOptions2 = -1;
    const CountDrillOptions o = LoadCountOptions(record);
    EXPECT_EQ(o.DealSpeed, 200);
    EXPECT_EQ(o.Decks, 8);
    EXPECT_EQ(o.TestSpeed, 5);
    EXPECT_GE(o.Drill, 0);
    EXPECT_LT(o.Drill, kCountDrillCount);
    // The interval fits 20 / (204 - bar): 20 / 4 = 5 seconds at 200 and 20 / 20 = 1 second at 184.
    EXPECT_DOUBLE_EQ(DealIntervalSeconds(o.DealSpeed), 5.0);
    EXPECT_DOUBLE_EQ(DealIntervalSeconds(184), 1.0);
}

TEST(GeneralDrillOptions, StoredValuesAreClamped) {
    struct Case {
        int Mode, Keys, Countdown, Balance;
        GeneralDrillOptions Expected;
    };
    // The rows reach both ends of each range: mode 0 to 3, keys 3 to 6, countdown 0 to 5, balance
    // 0 to 4. A key count of 2 is raised to 3, but 0 counts as unset.
    const Case cases[] = {
        {0, 0, 0, 0, {0, 5, 0, 0}},  // a key count of 0 reads as 5
        {9, 2, 99, -1, {3, 3, 5, 0}},
        {-4, 40, -7, 12, {0, 6, 0, 4}},
        {2, 4, 3, 2, {2, 4, 3, 2}},
    };
    for (const auto& c : cases) {
        PlayerRecord record;
        record.DrillInputMode = static_cast<std::int16_t>(c.Mode);
        record.DrillKeyCount = static_cast<std::int16_t>(c.Keys);
        record.DrillCountdown = c.Countdown;
        record.RatingBalance = static_cast<std::int16_t>(c.Balance);
        const GeneralDrillOptions g = LoadGeneralDrillOptions(record);
        EXPECT_EQ(g.InputMode, c.Expected.InputMode);
        EXPECT_EQ(g.KeyCount, c.Expected.KeyCount);
        EXPECT_EQ(g.Countdown, c.Expected.Countdown);
        EXPECT_EQ(g.RatingBalance, c.Expected.RatingBalance);
    }
}

// A number typed under a bar, read in the box's own unit, gives the bar's value; beyond the bar's
// ends the nearer end; text that is no number, or an interval of 0, gives nothing.
TEST(TypedBarValues, ReadInTheBoxUnitAndKeptOnTheBar) {
    struct Case {
        const char* Text;
        DrillBarUnit Unit;
        int Low, High;
        std::optional<int> Value;
    };
    // Tenths multiply by ten, so 2.5 gives 25. An interval is turned back into a bar value: 60
    // seconds lies past the slow end and gives 200, 0.05 lies past the fast end and gives 4, and 0
    // has no bar value at all. A number too large for a double counts as no number, so 1e999 gives
    // nothing rather than the upper end.
    const Case cases[] = {
        {"1", DrillBarUnit::Whole, 1, 8, 1},              // Decks
        {"12", DrillBarUnit::Whole, 1, 8, 8},             //
        {"0", DrillBarUnit::Whole, 1, 8, 1},              //
        {"1", DrillBarUnit::DealInterval, 4, 200, 184},   // a card a second
        {"0.10", DrillBarUnit::DealInterval, 4, 200, 4},  // the fastest
        {"0.05", DrillBarUnit::DealInterval, 4, 200, 4},  //
        {"60", DrillBarUnit::DealInterval, 4, 200, 200},  //
        {"0", DrillBarUnit::DealInterval, 4, 200, {}},    //
        {"2.5", DrillBarUnit::Tenths, 5, 400, 25},        // Test Speed in Automatic
        {"45", DrillBarUnit::Whole, 5, 400, 45},          // Alarm Time
        {"abc", DrillBarUnit::Whole, 1, 8, {}},           //
        {"", DrillBarUnit::Tenths, 5, 400, {}},           //
        {"1e999", DrillBarUnit::Whole, 1, 8, {}},         //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TypedBarValue(c.Text, c.Unit, c.Low, c.High), c.Value);
    }
}

}  // namespace
}  // namespace ovanta
