#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/PlayerRecord.h"

namespace ovanta {

// What the defaults dialog edits, as the controls show it.
struct ShuffleDefaultsValues {
    int GrabBy = 0;  // 0 percentage, 1 number of cards
    int PlugBy = 0;
    int AnimationMode = 0;  // 0 first shuffle, 1 all, 2 none
    int GrabPlusMinus = 0;
    int PlugPlusMinus = 0;
    int StripPlusMinus = 0;
    int TopStrip = 1;
    int BottomStrip = 1;
    bool NeatColumns = false;
    bool NinesAsTens = false;
    bool MatchUnevenGrabs = false;
    bool Seat1DiscardedLast = false;  // "Cards in Seat 1 discarded last"
    bool DealerCardsInOrder = false;
    std::array<std::int16_t, 4> Riffle{};
};

// The player's values; riffle defaults that are all 0 read as 80, 17, 3, 0.
ShuffleDefaultsValues LoadShuffleDefaults(const PlayerRecord& player);
// Everything but the riffle percentages (those only after CheckRiffleCells passed).
void StoreShuffleDefaults(PlayerRecord& player, const ShuffleDefaultsValues& values);

struct RiffleCellsCheck {
    std::string Message;  // empty: accepted
    std::array<std::int16_t, 4> Values{};
};
// The four percentage cells: each numeric within 16 bits (halves to even), totalling 100.
RiffleCellsCheck CheckRiffleCells(const std::array<std::string, 4>& cells);

}  // namespace ovanta
