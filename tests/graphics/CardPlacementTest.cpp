#include <gtest/gtest.h>

#include "graphics/CardPlacement.h"

namespace ovanta {
namespace {

CardPlaceInputs Card(int slot, int fan) {
    CardPlaceInputs in;
    in.Slot = slot;
    in.SeatFan = fan;
    in.X = 100;
    in.Y = 200;
    in.W = 67;
    in.H = 92;
    in.CardDrift = 10;
    return in;
}

TEST(CardPlacementTest, OrientationAndPlace) {
    CardPlace p = PlaceCard(Card(62, 0));
    EXPECT_FALSE(p.Sideways);
    EXPECT_EQ(p.Rect, (DrawRect{100, 200, 67, 92}));

    p = PlaceCard(Card(62, 1));  // a sideways seat: turned about its middle, bottom edge kept
    EXPECT_TRUE(p.Sideways);
    EXPECT_EQ(p.Rect, (DrawRect{88, 225, 92, 67}));  // 100 - 12.5 rounds to 88 (even)

    // A doubled hand's third card lies across: at an upright seat sideways, drifted and raised.
    CardPlaceInputs in = Card(62, 0);
    in.HandDoubled = true;
    p = PlaceCard(in);
    EXPECT_TRUE(p.Doubled);
    EXPECT_TRUE(p.Sideways);
    EXPECT_EQ(p.Rect, (DrawRect{78, 205, 92, 67}));  // y 225 - 20.1
    // At a sideways seat with the dealer at a side it stands upright, moved down.
    in.SeatFan = 1;
    in.DealerSide = 1;
    p = PlaceCard(in);
    EXPECT_FALSE(p.Sideways);
    EXPECT_EQ(p.Rect.Y, 213);
    // A fourth card gives the third its seat's orientation back.
    in.FourthCardValue = 5;
    EXPECT_TRUE(PlaceCard(in).Sideways);
    // In a tournament seats 2 and 6 keep theirs.
    in = Card(122, 0);
    in.HandDoubled = true;
    in.TournamentMode = 0;
    EXPECT_FALSE(PlaceCard(in).Doubled);
}

TEST(CardPlacementTest, SlotMinusOneAndBurnCardSlots) {
    CardPlace p = PlaceCard(Card(-1, 2));
    EXPECT_EQ(p.Seat, 0);
    EXPECT_FALSE(p.Sideways);
    EXPECT_FALSE(PlaceCard(Card(45, 0)).GrowsSeatBox);
    EXPECT_TRUE(PlaceCard(Card(39, 0)).GrowsSeatBox);
}

TEST(CardPlacementTest, DealPacing) {
    EXPECT_EQ(DealPacingFor(4, 0).Wait, 0);
    EXPECT_EQ(DealPacingFor(4, 0).Steps, 36);
    EXPECT_EQ(DealPacingFor(4, 0).Quarter, 9);
    EXPECT_DOUBLE_EQ(DealPacingFor(16, 3).Wait, 0.006);
    EXPECT_EQ(DealPacingFor(16, 3).Quarter, 14);  // 13.5 rounds to 14
    EXPECT_EQ(DealPacingFor(10, 3).SizeFactor, 1.25);
}

// The cut card comes from 24 quarter card widths right of its place a quarter a frame with the
// dealer at the top, from 21 above two a frame at a side, and lies 3 short at its last frame.
TEST(CardPlacementTest, CutCardSlide) {
    for (const int side : {0, 1, 2}) {
        const std::vector<int> slide = CutCardSlide(side);
        const int step = side == 0 ? 1 : 2;
        ASSERT_EQ(slide.size(), side == 0 ? 22u : 10u) << side;
        EXPECT_EQ(slide.front(), side == 0 ? 24 : 21) << side;
        EXPECT_EQ(slide.back(), 3) << side;
        for (std::size_t i = 1; i < slide.size(); ++i)
            EXPECT_EQ(slide[i - 1] - slide[i], step) << side;
    }
}

}  // namespace
}  // namespace ovanta
