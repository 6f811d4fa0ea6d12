#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/CardCounts.h"

namespace ovanta {

// The dealer's final totals without the peek: 17, 18, 19, 20, 21 (a blackjack counts here),
// bust. Exact for the cards left, the up card already taken out.
std::array<double, 6> EnumerateDealerDraws(const CardCounts& left, int upCard, bool hitSoft17);

// The dealer-probability window's state and one press of "&Calculate".
struct DealerGridState {
    // Count boxes, ace first; rewritten with the counts read.
    std::array<std::string, 10> Text;
    std::array<std::int16_t, 10> ValueCounts{};
    bool HitSoft17 = false;
    bool RemoveUpcard = false;
    // The result rows 17..21 and "Bust" per up card (ace first), as shown.
    std::array<std::array<std::string, 6>, 10> Cells;
    std::string Message;
    int FocusBox = -1;
};

// Counts of the cards still in a shoe (card codes 1..52, 0 once dealt).
std::array<std::int16_t, 10> CountShoeValues(const std::int16_t* shoeCards, int places);

// Fills Text from ValueCounts.
void ShowValueCounts(DealerGridState& state);

// Reads the boxes and computes; on a refusal Message and FocusBox say why and Cells keep the
// last results.
void CalculateDealerGrid(DealerGridState& state);

// The 8 x 11 grid texts, row by row: the two heading rows and the six result rows.
std::array<std::string, 88> DealerGridTexts(const DealerGridState& state);

}  // namespace ovanta
