/*
 * Tests the index limits: which indexes a set number stands for as tick boxes, how one click
 * changes the other boxes, and how two typed texts become a ceiling and a floor. Set numbers go to
 * boxes through ShowIndexSet and back through IndexSetOf, with ClickIndexSetBox working on the
 * boxes in between.
 */
#include <gtest/gtest.h>

#include "strategies/IndexLimits.h"

namespace ovanta {
namespace {

TEST(IndexLimits, ShowingTheSet) {
    struct Case {
        std::int16_t set;
        IndexSetBoxes boxes;
        std::int16_t readBack;
    };
    // The box values run Mask, Full, Illustrious 18, Sweet 16, Fab 4, Fab 4 enabled.
    const Case cases[] = {
        {-1, {true, false, false, false, false, false}, -1},
        {0, {false, true, false, false, false, false}, 0},
        {1, {false, false, true, false, false, true}, 1},
        {102, {false, false, false, true, true, true}, 102},
        {77, {false, true, false, false, false, false}, 0},  // unknown: Full Indexes
        {5, {false, true, false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowIndexSet(c.set), c.boxes) << c.set;
        EXPECT_EQ(IndexSetOf(ShowIndexSet(c.set)), c.readBack) << c.set;
    }
}

TEST(IndexLimits, ClicksFollowEachOther) {
    // Unticking Full Indexes ticks Illustrious 18 and leaves the Fab 4 off and disabled.
    IndexSetBoxes b = ClickIndexSetBox(ShowIndexSet(0), IndexSetBox::Full, false);
    EXPECT_TRUE(b.Illustrious18);
    EXPECT_FALSE(b.Fab4Enabled);
    EXPECT_EQ(IndexSetOf(b), 1);
    // Unticking the last ticked set falls back to Full Indexes, set 0.
    b = ClickIndexSetBox(b, IndexSetBox::Illustrious18, false);
    EXPECT_EQ(IndexSetOf(b), 0);
    b = ClickIndexSetBox(b, IndexSetBox::Illustrious18, true);
    EXPECT_TRUE(b.Fab4Enabled);

    // The Fab 4 adds 100 to the set it joins: 2 becomes 102. Unticking Sweet 16 then drops the Fab
    // 4 as well.
    b = ClickIndexSetBox(ShowIndexSet(2), IndexSetBox::Fab4, true);
    EXPECT_EQ(IndexSetOf(b), 102);
    b = ClickIndexSetBox(b, IndexSetBox::Sweet16, false);
    EXPECT_TRUE(b.Full);
    EXPECT_FALSE(b.Fab4 || b.Fab4Enabled);
    EXPECT_EQ(IndexSetOf(b), 0);
    EXPECT_EQ(IndexSetOf(ClickIndexSetBox(ShowIndexSet(101), IndexSetBox::Mask, true)), -1);
}

TEST(IndexLimits, RangeTexts) {
    struct Case {
        const char* to;
        const char* from;
        std::int16_t ceiling;
        std::int16_t floor;
        IndexRangeResult::Bad bad;
    };
    using Bad = IndexRangeResult::Bad;
    // The sign is forced, so -7 gives ceiling 7 and 20 gives floor -20. Halves round to the even
    // number: 2.5 gives 2, 3.5 gives 4. A bad To text keeps both old limits, 50 and -40, even when
    // From is readable; a bad From text keeps only the old floor.
    const Case cases[] = {
        {"150", "-20", 99, -20, Bad::None},
        {"-7", "20", 7, -20, Bad::None},
        {"0", "0", 0, 0, Bad::None},
        {"2.5", "3.5", 2, -4, Bad::None},
        {"abc", "5", 50, -40, Bad::To},
        {"12", "", 12, -40, Bad::From},
        {"99999999999", "-1e", 99, -40, Bad::From},
    };
    for (const Case& c : cases) {
        const IndexRangeResult r = ReadIndexRange(c.to, c.from, 50, -40);
        EXPECT_EQ(r.Ceiling, c.ceiling) << c.to;
        EXPECT_EQ(r.Floor, c.floor) << c.from;
        EXPECT_EQ(r.BadBox, c.bad) << c.to << " " << c.from;
    }
    EXPECT_EQ(RangeText(-99), " -99");
}

}  // namespace
}  // namespace ovanta
