#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "round/HandSlots.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// The ten card places of one hand (card slots hand x 10 .. hand x 10 + 9).
using HandPlaces = std::span<const std::int16_t, 10>;
// The places of the hand starting at card slot `slot` of a per-slot array; a slot whose ten places
// do not fit the array throws std::out_of_range.
HandPlaces PlacesAt(const std::array<std::int16_t, kCardSlots>& perSlot, int slot);

// Who a total is for: under "Player 22 counts as 21" only players' totals change.
enum class TotalFor { Dealer = 0, Player = 1 };

struct HandTotals {
    int Best = 0;  // as many aces counted as 11 as fit
    int Hard = 0;  // every ace counted as 1
    friend bool operator==(const HandTotals&, const HandTotals&) = default;
};

// Under "Seven and 1/2" totals are in half points (a ten-value card is a half, other cards count
// double), so 15 means seven and a half.
HandTotals TotalHand(HandPlaces values, TotalFor who, const OptionFlags& options);
HandTotals TotalHand(const TableModel& table, int slot, TotalFor who, const OptionFlags& options);

// Whether the rules allow a double down on the cards of the hand; how many cards a hand may hold
// when it doubles is the caller's decision.
bool MayDouble(HandPlaces values, const OptionFlags& options);
bool MayDouble(const TableModel& table, int slot, const OptionFlags& options);

// Whether the rules allow a split of the hand's first two cards (values and codes).
bool MaySplit(std::int16_t value1, std::int16_t value2, std::int16_t code1, std::int16_t code2,
              const OptionFlags& options);
bool MaySplit(const TableModel& table, int slot, const OptionFlags& options);

// The Special 7's factor of a hand by the codes of its first three places: 0 lost, else the stake
// is multiplied by it (4, 51, 101, 501 or 5001). An empty third place is no seven.
int SpecialSevensFactor(std::int16_t code1, std::int16_t code2, std::int16_t code3);
int SpecialSevensFactor(const TableModel& table, int slot);

// Dealer hands of the round: 1; 3 under Multiple Action; 2 with "Multiple Action 1 or 2 bets".
int DealerHandCount(const OptionFlags& options);

}  // namespace ovanta
