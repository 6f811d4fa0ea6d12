#include <gtest/gtest.h>

#include <vector>

#include "base/ColorRef.h"
#include "shuffle/DiscardTracking.h"

namespace ovanta {
namespace {

using Cards = std::vector<std::int16_t>;

TEST(DiscardTracking, CardValues) {
    struct Case {
        int mask, code;
        bool nines;
        int value;
    };
    const Case cases[] = {{-1, 9, true, 10},   {-1, 9, false, 9},   {2, 9, true, 9},    {-1, 22, true, 10},
                          {-1, 11, false, 10}, {-1, 52, false, 10}, {-1, 14, false, 1}, {-1, 0, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TrackCardValue(c.mask, c.code, c.nines), c.value) << c.mask << " " << c.code;
    const Cards tags{5, -10, 10, 10, 10, 10, 0, 0, 0, 0, -10};
    EXPECT_EQ(CardCountTag(13, tags), tags[10]);  // a king
    EXPECT_EQ(CardCountTag(0, tags), tags[0]);
}

TEST(DiscardTracking, KeyCardMarksTheSpanBeforeItButNotBurnsOrKeys) {
    DiscardTracker t;
    const DiscardSettings s{.ShowMarked = true, .KeyCardSpan = 3, .BurnCards = 2};
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(t.TrackDiscard(static_cast<std::int16_t>(k), false, s));
    EXPECT_TRUE(t.TrackDiscard(5, true, s));
    EXPECT_EQ(t.Marks(), (Cards{0, 0, 2, 2, 1}));
    t.TrackDiscard(6, true, s);  // the earlier key card keeps mark 1
    EXPECT_EQ(t.Marks(), (Cards{0, 0, 2, 2, 1, 1}));
    // Marked while Show Marked is off: recorded without a mark.
    t.TrackDiscard(7, true, {.ShowMarked = false});
    EXPECT_EQ(t.Mark(7), 0);
    // A span longer than the discards stops at the first one.
    DiscardTracker early;
    early.TrackDiscard(1, true, {.ShowMarked = true, .KeyCardSpan = 9});
    EXPECT_EQ(early.Marks(), (Cards{1}));
}

TEST(DiscardTracking, MultipleActionAndAFullShoeRecordNothingMore) {
    DiscardTracker t;
    t.TrackDiscard(5, false, {.MultipleAction = true});
    EXPECT_EQ(t.Count(), 0);
    for (int k = 0; k < 500; ++k)
        t.TrackDiscard(5, true, {.ShowMarked = true});
    EXPECT_EQ(t.Count(), DiscardTracker::kMaxDiscards);
    t.Restart(true);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Mark(1), 0);
}

TEST(DiscardTracking, PicturesColourAndPlaceTheLines) {
    DiscardTracker t;
    for (std::int16_t code : {1, 10, 5, 14})
        t.TrackDiscard(code, false, {});
    const Cards shoe{1, 13, 5};
    ShoeTrackInput in{.Decks = 1, .Discards = &t, .TrackedShoe = false, .ShoeCards = shoe, .BurnCards = 1};
    in.Display.ShowSegments = false;
    auto pics = BuildShoeTrack(in);
    EXPECT_EQ(pics.Height, 68);
    ASSERT_EQ(pics.Left.size(), 4u);
    EXPECT_EQ(pics.Left[0], (TrackBox{0, 66, 16, 66, ColorRef(255, 255, 0)}));  // hidden burn card
    EXPECT_EQ(pics.Left[1], (TrackBox{0, 65, 16, 65, in.TenColor}));
    EXPECT_EQ(pics.Left[2].Color, ColorRef(255, 255, 255));
    EXPECT_EQ(pics.Left[3].Color, in.AceColor);
    EXPECT_TRUE(pics.Right.empty());  // no tracked shoe

    in.BurnCardsShown = true;
    in.TrackedShoe = true;
    in.Display.SameColor = true;
    pics = BuildShoeTrack(in);
    EXPECT_EQ(pics.Left[0].Color, in.TenColor);  // an ace in the ten colour
    ASSERT_EQ(pics.Right.size(), 3u);
    EXPECT_EQ(pics.Right[0].Y0, 15);  // the next card is the top row of the stack
    EXPECT_EQ(BuildMagnified(in, 1)[0], (TrackBox{0, 61, 67, 63, in.TenColor}));

    in.CardsDealt = 2;
    EXPECT_EQ(BuildShoeTrack(in).Right.size(), 1u);
}

TEST(DiscardTracking, SegmentTicks) {
    ShoeTrackInput in{.Decks = 6, .SegmentSize = 13};
    const auto pics = BuildShoeTrack(in);
    // CInt(156 / 13) = 12: thirteen pairs of ticks, then the two black boxes.
    EXPECT_EQ(pics.Left.size(), 26u + 2u);
    EXPECT_EQ(pics.Left[0], (TrackBox{0, 328 - 13 - 1, 1, 328 - 2, ColorRef(255, 128, 0)}));  // H = 312 + 16
    EXPECT_EQ(pics.Right[1], (TrackBox{15, 15, 16, 27, ColorRef(0, 255, 255)}));
    EXPECT_EQ(pics.Left.back(), (TrackBox{0, 327, 16, 327, 0}));
    // A segment size of 0 draws as 26 instead of dividing by zero.
    in.SegmentSize = 0;
    EXPECT_EQ(BuildShoeTrack(in).Left.size(), 2u * 7u + 2u);
}

}  // namespace
}  // namespace ovanta
