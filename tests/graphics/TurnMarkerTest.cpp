#include <gtest/gtest.h>

#include "graphics/TurnMarker.h"

namespace ovanta {
namespace {

TEST(TurnMarker, PlaceBesideTheCardByOrientation) {
    // Card 67 x 92 at (200, 100), marker 32.
    const struct {
        int orientation;
        TurnMarkerSpot spot;
    } cases[] = {
        {0, {218, 68}},   // centred above: 200 + 33.5 - 16 = 217.5 -> 218
        {4, {218, 68}},   // the dealer at the top: the same
        {3, {218, 192}},  // below the card
        {1, {280, 142}},  // right of a sideways card: 279.5 -> 280, 142.5 -> 142 (halves to even)
        {2, {155, 142}},  // left: s + h + 1 further left than orientation 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(TurnMarkerPlace(c.orientation, 200, 100, 67, 92, 32), c.spot) << c.orientation;
    EXPECT_EQ(TurnMarkerPlace(1, 200, 100, 67, 92, 32).X - TurnMarkerPlace(2, 200, 100, 67, 92, 32).X,
              32 + 92 + 1);
}

TEST(TurnMarker, SpriteRows) {
    EXPECT_EQ(TurnMarkerSpriteRow(0), 0);
    EXPECT_EQ(TurnMarkerSpriteRow(3), 3);
    EXPECT_EQ(TurnMarkerSpriteRow(4), 0);
}

}  // namespace
}  // namespace ovanta
