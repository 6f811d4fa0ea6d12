#pragma once

#include <string_view>

namespace ovanta {

struct TableLayout;
struct TableModel;

// The result label's picture by the result text: " Push " 0, " Bust " 1, " 21 " 2, " Lose " and
// " Surrender " 3, " Win " 4, " Bonus " 5; -1 for any other text.
int ResultLabelPicture(std::string_view text);
// The word a label shows for picture k ("Push", "Bust", "21", "Lose", "Win", "Bonus").
std::string_view ResultLabelWord(int picture);

// Where a hand's label lies: upright (Width x Height) or turned on its side (Height x Width).
struct ResultLabelSpot {
    int X = 0;  // 0: no label (the hand holds no card)
    int Y = 0;
    bool Sideways = false;
};

// The label over a hand's cards (hand 0: the dealer's), for a label picture width x height. The
// halvings are rounded half to even.
ResultLabelSpot ResultLabelPlace(const TableLayout& layout, const TableModel& table, int hand, int width,
                                 int height, bool dealerCardsLeftToRight, bool headOn);

}  // namespace ovanta
