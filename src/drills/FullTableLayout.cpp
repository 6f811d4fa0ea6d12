/*
 * Works out where the cards of a full table go in a picture of a given size. The picture selects a
 * size class, which gives the card size and the scale; the two layout routines then write either
 * fixed hand slots or random places for scattered cards. Positions are the upper left corners of
 * upright card boxes, also for cards that lie sideways.
 */
#include "drills/FullTableLayout.h"

#include <algorithm>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

namespace {

int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace

// Tried from the largest class down, and both width and height have to exceed the limits. A 640 by
// 300 picture fails class 1 on its height and gets class 0.
DrillSizeClass ChooseFullTableSizeClass(int w, int h) {
    if (w > 1900 && h > 500) return {3, 168, 230, 64};
    if (w > 760 && h > 425) return {2, 107, 147, 64};
    if (w > 600 && h > 340) return {1, 84, 115, 64};
    return {0, 67, 92, 32};
}

double FullLayoutScale(int sizeClass) {
    switch (sizeClass) {
        case 3:
            return 2.5;
        case 2:
            return 1.6;
        case 1:
            return 1.25;
        default:
            return 1.0;
    }
}

FullTablePicture PlaceFullTable(int drillAreaWidth, int innerHeight) {
    FullTablePicture p;
    p.Width = std::max(1, drillAreaWidth - 8);
    p.Height = std::max(1, Round(0.65 * innerHeight) - 8);
    return p;
}

void LayOutTableSlots(FullSlotPositions& pos, int W, int H, const DrillSizeClass& size) {
    const double scale = FullLayoutScale(size.Class);
    const double w = size.CardWidth;
    const double h = size.CardHeight;
    const double b = Round(19 * scale);
    const double r = 1.3 * b;
    struct Hand {
        double X, Y, Dx, Dy;
    };
    const double low = H - h - 2 * scale;
    // The (h - w) / 2 in hands 0 and 5 makes up for the overhang of a turned card, so the first
    // one ends 2 pixels from the picture's side.
    const Hand hands[kFullHandCount] = {
        {W - h + (h - w) / 2 - 2, w - h + 2, -r, 0},
        {(W - w) / 5 * 4.3, low - 2 * h / 3, b, -b},
        {(W - w) / 5 * 2.9, low, b, -b},
        {(W - w) / 5 * 1.5, low, b, -b},
        {(W - w) / 5 * 0.17, low - 2 * h / 3, b, -b},
        {(h - w) / 2 + 2, w - h + 2, r, 0},
        {(W - 1.8 * w) / 2, 2, r, 0},
    };
    for (int i = 0; i < kFullHandCount; ++i) {
        int x = Round(hands[i].X);
        int y = Round(hands[i].Y);
        for (int c = 0; c < 4; ++c) {
            pos[static_cast<std::size_t>(FirstSlotOfHand(i) + c)] = {x, y};
            x = Round(x + hands[i].Dx);
            y = Round(y + hands[i].Dy);
        }
    }
}

int LayOutScattered(FullSlotPositions& pos, int count, int W, int H, int h,
                    const std::function<double()>& uniform) {
    const int c = Round(h / 2.0);
    int overlapping = 0;
    for (int m = 1; m <= count && m <= kMaxScatterCount; ++m) {
        // Kept across redraws of the same card, so the search ends even when the picture has no
        // free place.
        int comparisons = 0;
        for (;;) {
            const int x = Round(uniform() * (W - h));
            const int y = Round(uniform() * (H - h));
            pos[static_cast<std::size_t>(m)] = {x, y};
            bool clash = false;
            for (int k = 1; k < m && comparisons < kScatterComparisons; ++k) {
                ++comparisons;
                const DrillPoint& o = pos[static_cast<std::size_t>(k)];
                // With h = 92, c is 46: an earlier card 45 pixels away on both axes clashes, one
                // exactly 46 away on either axis does not.
                if (x - c < o.X && o.X < x + c && y - c < o.Y && o.Y < y + c) {
                    clash = true;
                    break;
                }
            }
            if (!clash) break;
            if (comparisons >= kScatterComparisons) {
                ++overlapping;
                break;
            }
        }
    }
    return overlapping;
}

}  // namespace ovanta
