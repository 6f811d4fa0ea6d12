/*
 * Redraws a player's dealing options at random and computes where the dealer's card slots lie for
 * each table side. VaryDealingStyle reports whether the card direction changed, and that direction
 * selects the slots LayDealerCardPlaces writes: 0 to 9 for left to right, otherwise 10 to 13, 20
 * to 29 and 30 to 33. Slots of the other direction keep their old places.
 */
#include "table_input/DealingStyle.h"

#include <utility>

#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

std::int16_t Px(double value) {
    return ClampTo16(RoundToInt(value));
}

void Swap(TableLayout& l, int a, int b) {
    std::swap(l.CardPos(a), l.CardPos(b));
}

// Slots first..last on one line: `fixed` is the other coordinate, `start` the first place along
// the line, each next one `step` further (negative: back).
void Line(TableLayout& l, int first, int last, bool alongX, double fixed, double start, double step) {
    // Each step starts from the rounded place before it, so rounding adds up: start 10 and step
    // 2.6 give 10, 13, 16, 19, though 10 + 3 * 2.6 rounds to 18.
    double at = start;
    for (int slot = first; slot <= last; ++slot) {
        const std::int16_t along = Px(at);
        l.CardPos(slot) = alongX ? Point16{along, Px(fixed)} : Point16{Px(fixed), along};
        at = along + step;
    }
}

}  // namespace

bool VaryDealingStyle(PlayerRecord& player, const std::function<double()>& draw) {
    if (!GetOption(player, 136)) return false;  // "Counter's Nightmare"
    const bool leftToRight = GetOption(player, Opt::DealerCardsLeftToRight);
    for (const int n : {Opt::DoubleDownDealtFaceUp, Opt::DontTossCards, Opt::DealerCardsLeftToRight,
                        Opt::CardsDealtFaceDown})
        SetOption(player, n, draw() > 0.5);
    // Runs after the draws, so a head-on game overrides the drawn direction yet still uses four
    // draws.
    if (GetOption(player, Opt::HeadOn)) SetOption(player, Opt::DealerCardsLeftToRight, false);
    return GetOption(player, Opt::DealerCardsLeftToRight) != leftToRight;
}

void LayDealerCardPlaces(TableLayout& l, bool leftToRight) {
    const double s = l.LayoutScale(1.0);
    const double w = l.CardSize.Width;
    const double h = l.CardSize.Height;
    switch (l.DealerSide) {
        case 0:
            if (leftToRight) {
                Line(l, 0, 9, true, 1, 220 * s, 18 * s);
                // Slot 0 is pulled back after the line is laid: at scale 1 it sits at 190 and slot
                // 1 stays at 238.
                l.CardPos(0).X = Px(190 * s);
            } else {
                Line(l, 10, 13, true, 1, 385 * s, -(w - 2 * s));
                Swap(l, 10, 11);
                Line(l, 20, 29, true, 1, 385 * s, -20 * s);
                Swap(l, 20, 21);
                Line(l, 30, 33, true, 1, 385 * s, -(w - 2 * s));
                // Needs the swap above to have run. With scale 1 and card width 70, slot 10 has
                // moved from 385 to 317, so slot 30 lands on 317 and slot 31 on 287.
                l.CardPos(30).X = l.CardPos(10).X;
                l.CardPos(31).X = Px(l.CardPos(30).X - 30 * s);
            }
            return;
        case 1: {
            const double x = (h - w) / 2 + 1;
            if (leftToRight) {
                Line(l, 0, 9, false, x, 200 * s, -18 * s);
            } else {
                Line(l, 10, 13, false, x, 40 * s, w + 2 * s);
                Swap(l, 10, 11);
                Line(l, 20, 29, false, x, 40 * s, 20 * s);
                Swap(l, 20, 21);
                Line(l, 30, 33, false, x, 40 * s, w + 2 * s);
                l.CardPos(30) = l.CardPos(10);
                l.CardPos(31).Y = Px(l.CardPos(30).Y + 30 * s);
            }
            return;
        }
        // Takes every side other than 0 and 1, with steps running opposite to those of side 1.
        default: {
            const double x = (h - w) / 2 - 1 + l.TableSize.Width - h - 3 * s;
            if (leftToRight) {
                Line(l, 0, 9, false, x, l.TableSize.Height - 200 * s - w, -18 * s);
            } else {
                Line(l, 10, 13, false, x, 240 * s, -(w + 2 * s));
                Swap(l, 10, 11);
                Line(l, 20, 29, false, x, 240 * s, -20 * s);
                Swap(l, 20, 21);
                Line(l, 30, 33, false, x, 240 * s, -(w + 2 * s));
                l.CardPos(30) = l.CardPos(10);
                l.CardPos(31).Y = Px(l.CardPos(30).Y - 30 * s);
            }
            return;
        }
    }
}

}  // namespace ovanta
