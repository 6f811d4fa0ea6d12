#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// Cards left in a shoe by value: [0] aces, [1] twos .. [8] nines, [9] tens and faces.
using CardCounts = std::array<int, 10>;

// Index into CardCounts of a card value 1 (ace) .. 10.
constexpr int CardSlot(int value) {
    return value - 1;
}

// A full shoe of `decks` decks.
constexpr CardCounts FullShoe(int decks) {
    CardCounts shoe{};
    for (int v = 0; v < 9; ++v)
        shoe[v] = 4 * decks;
    shoe[9] = 16 * decks;
    return shoe;
}

constexpr int CardTotal(const CardCounts& shoe) {
    int n = 0;
    for (int c : shoe)
        n += c;
    return n;
}

// One 64-bit key of a small set of cards (five bits per value, at most 31 of each), for the
// memo tables of the analysis.
constexpr std::uint64_t CardSetKey(const CardCounts& cards) {
    std::uint64_t key = 0;
    for (int c : cards)
        key = (key << 5) | static_cast<std::uint64_t>(c & 0x1F);
    return key;
}

}  // namespace ovanta
