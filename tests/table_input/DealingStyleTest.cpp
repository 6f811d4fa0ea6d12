/*
 * Pins the draws that choose dealing habits and the rounded places of the dealer's cards. Scripted
 * draws make each outcome exact. Both tests carry one object through successive calls, so in the
 * habits test a step's expected return value depends on the options left by the step before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "table_input/DealingStyle.h"

namespace ovanta {
namespace {

// Each call hands out the next value. Drawing more than were listed throws from `at`; drawing
// fewer goes unnoticed.
std::function<double()> Draws(std::vector<double> values) {
    return [values, i = std::size_t{0}]() mutable { return values.at(i++); };
}

TEST(DealingStyle, FourHabitsDrawnInOrder) {
    PlayerRecord p;
    EXPECT_FALSE(VaryDealingStyle(p, Draws({0.9, 0.9, 0.9, 0.9})));  // option 136 off: nothing
    EXPECT_FALSE(GetOption(p, Opt::DoubleDownDealtFaceUp));

    SetOption(p, 136, true);
    EXPECT_TRUE(VaryDealingStyle(p, Draws({0.9, 0.2, 0.7, 0.5})));
    EXPECT_TRUE(GetOption(p, Opt::DoubleDownDealtFaceUp));
    EXPECT_FALSE(GetOption(p, Opt::DontTossCards));
    EXPECT_TRUE(GetOption(p, Opt::DealerCardsLeftToRight));
    EXPECT_FALSE(GetOption(p, Opt::CardsDealtFaceDown));             // 0.5 is not above 0.5
    EXPECT_FALSE(VaryDealingStyle(p, Draws({0.1, 0.1, 0.8, 0.1})));  // the direction stayed

    SetOption(p, Opt::HeadOn, true);
    // The same draws as before now turn left to right off although the third is 0.8: HeadOn
    // overrides it, and the changed direction gives true.
    EXPECT_TRUE(VaryDealingStyle(p, Draws({0.1, 0.1, 0.8, 0.1})));
    EXPECT_FALSE(GetOption(p, Opt::DealerCardsLeftToRight));
}

TEST(DealingStyle, DealerPlacesBySide) {
    TableLayout l;
    l.LayoutScale = {25, 20};  // s = 1.25
    l.CardSize = {90, 120};
    l.TableSize = {800, 550};

    l.DealerSide = 0;
    LayDealerCardPlaces(l, true);
    // Halves round to the even neighbour: 237.5 becomes 238, but 298 + 22.5 = 320.5 becomes 320,
    // where rounding up would give 321.
    EXPECT_EQ(l.CardPos(0), (Point16{238, 1}));  // 190 x s after the line
    EXPECT_EQ(l.CardPos(1), (Point16{298, 1}));  // 275 + 22.5 = 297.5 -> 298, rounded at each step
    EXPECT_EQ(l.CardPos(2), (Point16{320, 1}));
    LayDealerCardPlaces(l, false);
    // 481, then 481 - 87.5 = 393.5 -> 394; the first two swapped.
    EXPECT_EQ(l.CardPos(10), (Point16{394, 1}));
    EXPECT_EQ(l.CardPos(11), (Point16{481, 1}));
    EXPECT_EQ(l.CardPos(30).X, 394);
    EXPECT_EQ(l.CardPos(31).X, 356);  // 394 - 37.5 = 356.5 -> 356
    EXPECT_EQ(l.CardPos(21), (Point16{481, 1}));

    l.DealerSide = 1;
    LayDealerCardPlaces(l, false);
    EXPECT_EQ(l.CardPos(30), l.CardPos(10));
    EXPECT_EQ(l.CardPos(10).X, 16);  // (120 - 90) / 2 + 1
    EXPECT_EQ(l.CardPos(30).Y, 142);
    EXPECT_EQ(l.CardPos(31).Y, 180);  // 142 + 37.5 = 179.5 -> 180

    l.DealerSide = 2;
    LayDealerCardPlaces(l, true);
    EXPECT_EQ(l.CardPos(0), (Point16{690, 210}));  // 14 + 800 - 120 - 3.75 = 690.25; 550 - 250 - 90
    EXPECT_EQ(l.CardPos(1).Y, 188);                // 210 - 22.5 = 187.5 -> 188
}

}  // namespace
}  // namespace ovanta
