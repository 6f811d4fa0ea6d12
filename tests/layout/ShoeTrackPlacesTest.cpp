#include "layout/ShoeTrackPlaces.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

// Rectangles as left, right, top, bottom: the pictures hug the window's edges, one row per card
// plus 16, centred with halves to even; a shoe taller than the window overhangs both ends.
TEST(ShoeTrackPlaces, AlongBothEdgesCentredVertically) {
    struct Case {
        int width, height, decks;
        Rect16 left, right;
    };
    const Case cases[] = {
        {800, 600, 6, {0, 17, 136, 464}, {783, 800, 136, 464}},
        {801, 601, 1, {0, 17, 266, 334}, {784, 801, 266, 334}},  // 266.5
        {801, 603, 1, {0, 17, 268, 336}, {784, 801, 268, 336}},  // 267.5
        {640, 400, 8, {0, 17, -16, 416}, {623, 640, -16, 416}},
        {640, 480, 0, {0, 17, 206, 274}, {623, 640, 206, 274}},  // no decks yet: one
    };
    for (const Case& c : cases) {
        const auto places = ShoeTrackPlaces(c.width, c.height, c.decks);
        EXPECT_EQ(places[0], c.left) << c.width << "x" << c.height << " " << c.decks;
        EXPECT_EQ(places[1], c.right) << c.width << "x" << c.height << " " << c.decks;
    }
}

}  // namespace
}  // namespace ovanta
