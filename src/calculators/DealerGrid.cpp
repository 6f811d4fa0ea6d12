/*
 * Works out, for each dealer up card, the chances of every final total from ten editable card
 * counts. Counts come in through CountShoeValues from a shoe, and ShowValueCounts turns them into
 * box text. CalculateDealerGrid reads the boxes rather than the stored counts, so changed counts
 * must be shown before calculating. It then calls EnumerateDealerDraws per up card and leaves
 * formatted text in Cells, which DealerGridTexts lays out under headings.
 */
#include "calculators/DealerGrid.h"

#include <cmath>
#include <optional>

#include "analysis/DealerProbabilities.h"
#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

std::array<double, 6> EnumerateDealerDraws(const CardCounts& left, int upCard, bool hitSoft17) {
    const DealerOdds odds = DealerFinalProbabilities(left, upCard, hitSoft17);
    std::array<double, 6> out{};
    // The totals are weighted by the chance of no blackjack, and blackjack is then added to 21:
    // with Blackjack 0.3 and Final[21] 0.1, the result is 0.1 * 0.7 + 0.3 = 0.37.
    const double noBlackjack = 1.0 - odds.Blackjack;
    double made = 0.0;
    for (int t = kDealer17; t <= kDealer21; ++t) {
        out[t] = odds.Final[t] * noBlackjack;
        made += out[t];
    }
    out[kDealer21] += odds.Blackjack;
    made += odds.Blackjack;
    // What no total takes: busts, and hands the cards ran out under.
    out[kDealerBust] = made >= 1.0 ? 0.0 : 1.0 - made;
    return out;
}

std::array<std::int16_t, 10> CountShoeValues(const std::int16_t* shoeCards, int places) {
    std::array<std::int16_t, 10> counts{};
    for (int i = 0; i < places; ++i) {
        const int code = shoeCards[i];
        if (code < 1 || code > 52) continue;  // dealt, or damaged
        // Codes run in blocks of 13: code 14 gives rank 1, an ace, and code 26 gives rank 13,
        // which counts as a ten.
        const int rank = (code - 1) % 13 + 1;
        const int value = rank > 10 ? 10 : rank;
        // The count stops at the type's maximum instead of overflowing.
        if (counts[value - 1] < INT16_MAX) ++counts[value - 1];
    }
    return counts;
}

void ShowValueCounts(DealerGridState& state) {
    for (int v = 0; v < 10; ++v)
        state.Text[v] = std::to_string(state.ValueCounts[v]);
}

void CalculateDealerGrid(DealerGridState& state) {
    state.Message.clear();
    state.FocusBox = -1;
    // Boxes are accepted one at a time, so a refusal at box v leaves the earlier ones already
    // rewritten.
    for (int v = 0; v < 10; ++v) {
        const std::optional<double> number = ParseNumber<double>(state.Text[v]);
        if (!number) {
            state.Message = "Non-numeric character found.";
            state.FocusBox = v;
            return;
        }
        // The sign is dropped, so "-4" is read as 4.
        const std::optional<std::int16_t> count = RoundTo16(std::fabs(*number));
        if (!count) {
            state.Message = "Too many cards.";
            state.FocusBox = v;
            return;
        }
        state.ValueCounts[v] = *count;
        state.Text[v] = std::to_string(*count);
    }
    int cards = 0;
    for (std::int16_t c : state.ValueCounts)
        cards += c;
    if (state.RemoveUpcard) --cards;
    if (cards < 1) {
        state.Message = "No cards";
        return;
    }
    if (cards < 6) {
        state.Message = "Not enough cards";
        return;
    }
    for (int up = 1; up <= 10; ++up) {
        CardCounts left;
        for (int v = 0; v < 10; ++v)
            left[v] = state.ValueCounts[v];
        if (state.RemoveUpcard) --left[CardSlot(up)];
        --left[CardSlot(up)];
        std::array<double, 6> chance{};
        // A count below zero means the up card cannot be dealt; its column then shows zero in all
        // six rows, bust included.
        if (left[CardSlot(up)] >= 0) chance = EnumerateDealerDraws(left, up, state.HitSoft17);
        for (int row = 0; row < 6; ++row)
            state.Cells[up - 1][row] = FormatNumber(chance[row], "#.0000");
    }
}

std::array<std::string, 88> DealerGridTexts(const DealerGridState& state) {
    static const char* const kUp[10] = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    static const char* const kRow[6] = {"17", "18", "19", "20", "21", "Bust"};
    std::array<std::string, 88> grid;
    for (int c = 1; c <= 10; ++c) {
        grid[c] = "Dealer Up Card";
        grid[11 + c] = kUp[c - 1];
    }
    grid[11] = "Results";
    for (int row = 0; row < 6; ++row) {
        // Cells are addressed as row * 11 + column, after two heading rows: "Bust" (row 5) under
        // up card 3 is 7 * 11 + 3 = 80.
        grid[(row + 2) * 11] = kRow[row];
        for (int up = 1; up <= 10; ++up)
            grid[(row + 2) * 11 + up] = state.Cells[up - 1][row];
    }
    return grid;
}

}  // namespace ovanta
