#pragma once

#include <array>
#include <functional>

#include "drills/DrillLayout.h"

namespace ovanta {

// Card slots of a full table: scattered cards use 1..20, hand i (0..6) owns 10 + 4i .. 13 + 4i.
inline constexpr int kFullSlotCount = 38;
inline constexpr int kFullHandCount = 7;
inline constexpr int kDealerHand = 6;
inline constexpr int kMaxScatterCount = 20;
// A scattered card gives up looking for a free place after this many comparisons.
inline constexpr int kScatterComparisons = 150;

constexpr int FirstSlotOfHand(int hand) {
    return 10 + 4 * hand;
}
// Hands 0 and 5 lie sideways at the two upper corners.
constexpr bool SidewaysHandSlot(int slot) {
    return (slot >= 10 && slot <= 13) || (slot >= 30 && slot <= 33);
}

// The size class of the full table comes from its picture; the card step is 64 above class 0.
DrillSizeClass ChooseFullTableSizeClass(int pictureWidth, int pictureHeight);
// 2.5, 1.6, 1.25 or 1.0 for classes 3 down to 0.
double FullLayoutScale(int sizeClass);

// The picture of the table inside the drill area: 4 pixels in, the area's width, 0.65 of the
// window's inner height.
struct FullTablePicture {
    int Left = 4;
    int Top = 4;
    int Width = 0;
    int Height = 0;
};
FullTablePicture PlaceFullTable(int drillAreaWidth, int innerHeight);

using FullSlotPositions = std::array<DrillPoint, kFullSlotCount>;

// Upright card boxes of the table layout's slots 10..37 for a W x H picture.
void LayOutTableSlots(FullSlotPositions& positions, int width, int height, const DrillSizeClass& size);

// Places slots 1..count at random, each drawn again while it lies within half a card height of an
// earlier one, until kScatterComparisons comparisons were made for it. Returns the cards that
// were placed over a neighbour.
int LayOutScattered(FullSlotPositions& positions, int count, int width, int height, int cardHeight,
                    const std::function<double()>& uniform);

// "Two Tables" shows a player hand's first two cards, its third and fourth only in hands
// 1..shownHands, the dealer's first card only; the completing phases show every card.
constexpr bool TwoTableCardShown(int hand, int card, int shownHands, bool complete) {
    return complete || (hand == kDealerHand ? card == 0 : (card < 2 || hand <= shownHands));
}

// The deal's stop rule: soft 17 to 21 counting every ace as 11, or a hard total of hardStop.
struct FullHandTotals {
    int Hard = 0;  // aces 1
    int Soft = 0;  // every ace 11
    void Add(int value) {
        Hard += value;
        Soft += value == 1 ? 11 : value;
    }
    bool Stops(int hardStop = 15) const { return (Soft >= 17 && Soft <= 21) || Hard >= hardStop; }
};

}  // namespace ovanta
