/*
 * Maps result texts to label pictures and words, and works out where a label lies over a hand.
 * ResultLabelPlace starts from the first card present, adjusts for the dealer, then lets the
 * seat's fan decide between upright and sideways.
 */
#include "graphics/ResultLabel.h"

#include <array>
#include <cstddef>

#include "base/Rounding.h"
#include "layout/TableLayout.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

int Half(double value) {
    // Dividing as a double keeps the half for RoundToInt; integer division would drop it.
    return RoundToInt(value / 2.0);
}

}  // namespace

int ResultLabelPicture(std::string_view text) {
    if (text == " Push ") return 0;
    if (text == " Bust ") return 1;
    if (text == " 21 ") return 2;
    // Both texts share picture 3, so a surrender is labelled "Lose". The surrounding spaces are
    // part of the match.
    if (text == " Lose " || text == " Surrender ") return 3;
    if (text == " Win ") return 4;
    if (text == " Bonus ") return 5;
    return -1;
}

std::string_view ResultLabelWord(int picture) {
    static constexpr std::array<std::string_view, 6> kWords = {"Push", "Bust", "21", "Lose", "Win", "Bonus"};
    return picture >= 0 && picture < 6 ? kWords[static_cast<std::size_t>(picture)] : std::string_view{};
}

ResultLabelSpot ResultLabelPlace(const TableLayout& layout, const TableModel& table, int hand, int width,
                                 int height, bool dealerCardsLeftToRight, bool headOn) {
    ResultLabelSpot spot;
    if (hand < 0 || 10 * hand + 9 >= kCardSlots) return spot;
    int first = -1;
    for (int s = 10 * hand; s < 10 * hand + 10; ++s)
        if (table.HandCardValues[static_cast<std::size_t>(s)] != 0) {
            first = s;
            break;
        }
    if (first < 0) return spot;
    const int cw = layout.CardSize.Width;
    const int ch = layout.CardSize.Height;
    const Point16 f = layout.CardPos(first);
    // A card in the hand's last slot has no next slot, so it stands in for its own neighbour.
    const Point16 f1 = layout.CardPos(first + 1 <= 10 * hand + 9 ? first + 1 : first);
    const bool dealerAside = layout.DealerSide == 1 || layout.DealerSide == 2;
    int x = f.X + Half(cw) - Half(width);
    int y = Half(f.Y + f1.Y);
    if (hand == 0 && !dealerCardsLeftToRight) {
        if (dealerAside) y = Half(layout.CardPos(0).Y + layout.CardPos(2).Y);
        if (layout.DealerSide == 0 && !headOn) x -= cw;
    }
    if (hand == 0 && headOn && table.HandCardValues[3] == 0) {
        x += 18;
        if (layout.TableSize.Width != 1024) x -= 4;
    }
    const int seat = hand / 6;
    const int fan = seat >= 0 && seat < static_cast<int>(layout.SeatFan.size())
                        ? layout.SeatFan[static_cast<std::size_t>(seat)]
                        : 0;
    // Seats without a fan entry count as 0 and stay upright.
    if (fan == 0 || fan == 3 || (hand == 0 && dealerAside)) {
        spot = {x, y, false};
        return spot;
    }
    // Turned on its side over a sideways fan of cards.
    const Point16 base = layout.CardPos(10 * hand);
    // A sideways label is width pixels tall and is centred in the card's lowest cw rows: with ch
    // 100, cw 70 and width 50 it starts 40 below the card's top. Fan 4 centres it on the full card
    // height instead, at 25.
    y = base.Y + ch - cw + Half(cw - width);
    if (fan == 1) x -= Half(width);
    if (fan == 2) x -= Half(height);
    if (fan == 4) y = base.Y + Half(ch - width);
    spot = {x, y, true};
    return spot;
}

}  // namespace ovanta
