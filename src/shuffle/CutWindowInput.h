#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ovanta {

// What the cut window reads of the table, the strategy and the current shuffle.
struct CutWindowInput {
    // The table's real cut (TableShuffleActive): the shoe is cut and written back at the close.
    bool RealCut = false;
    std::vector<std::int16_t>* ShoeCards = nullptr;
    std::vector<std::int16_t>* ShoeMarks = nullptr;
    int DecksInPlay = 6;
    bool SevenAndAHalf = false;  // option 64, for the random shoe
    std::array<std::int16_t, 11> CountTags{};
    int ShoeImbalance = 1;  // the strategy's pivot
    int ShuffleDecks = 6;   // the current shuffle's Start step
    int Penetration = 75;
};

}  // namespace ovanta
