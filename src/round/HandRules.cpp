/*
 * Answers rule questions about a hand from its cards and the options in force: totals, doubling,
 * splitting and the Special 7's factor. The overloads that take a table cut out the hand's ten
 * places with PlacesAt and pass them to the ones that work on bare cards. Nothing here changes the
 * table.
 */
#include "round/HandRules.h"

#include <stdexcept>

#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

HandPlaces PlacesAt(const std::array<std::int16_t, kCardSlots>& perSlot, int slot) {
    // With 481 slots the last start that fits is 471; slot 480 alone cannot hold a hand.
    if (slot < 0 || slot + 10 > kCardSlots) throw std::out_of_range("card slot outside the table");
    return HandPlaces(perSlot.data() + slot, 10);
}

HandTotals TotalHand(HandPlaces values, TotalFor who, const OptionFlags& options) {
    if (options.On(Opt::SevenAndAHalf)) {
        int total = 0;
        // A seven and a ten-value card give 14 + 1 = 15, seven and a half. Empty places add
        // nothing.
        for (std::int16_t v : values)
            total += v == 10 ? 1 : 2 * v;
        return {total, total};
    }
    int hard = 0;
    int best = 0;
    for (std::int16_t v : values) {
        hard += v;
        best += v == 1 ? 11 : v;
    }
    const bool counts22 = who == TotalFor::Player && options.On(Opt::Player22CountsAs21);
    const int limit = counts22 ? 22 : 21;
    // Aces start at 11 and drop to 1 one at a time until the total fits: ace, ace, 9 starts at 31
    // and ends at 21, with a hard total of 11.
    for (std::int16_t v : values) {
        if (v == 1 && best > limit) best -= 10;
    }
    // For a player 10, 10, 2 becomes 21 in both totals; the dealer's stays 22.
    if (counts22) {
        if (best == 22) best = 21;
        if (hard == 22) hard = 21;
    }
    return {best, hard};
}

HandTotals TotalHand(const TableModel& table, int slot, TotalFor who, const OptionFlags& options) {
    return TotalHand(PlacesAt(table.HandCardValues, slot), who, options);
}

bool MayDouble(HandPlaces values, const OptionFlags& options) {
    if (options.On(Opt::SevenAndAHalf)) return true;
    const int c1 = values[0];
    const int c2 = values[1];
    // Aces count 1 here, so the soft 19 and 20 rule below looks for 9 and 10: ace and 8 sum to 9.
    const int t = values[0] + values[1] + values[2] + values[3];
    // An empty place holds 0 and is neither soft nor free of aces, so a missing second card does
    // not pass as a hard hand.
    const bool noAce = c1 > 1 && c2 > 1;
    const bool soft = c1 == 1 || c2 == 1;
    if (noAce && (t == 10 || t == 11) && options.On(Opt::DoubleOn10Or11)) return true;
    if (noAce && t == 9 && options.On(Opt::DoubleOn9)) return true;
    if (noAce && t == 8 && options.On(Opt::DoubleOn8)) return true;
    if (soft && options.On(Opt::DoubleOnAnySoft)) return true;
    if (soft && (t == 9 || t == 10) && options.On(Opt::DoubleOnSoft19Or20)) return true;
    return noAce && options.On(Opt::DoubleOnAnyHard);
}

bool MayDouble(const TableModel& table, int slot, const OptionFlags& options) {
    return MayDouble(PlacesAt(table.HandCardValues, slot), options);
}

bool MaySplit(std::int16_t value1, std::int16_t value2, std::int16_t code1, std::int16_t code2,
              const OptionFlags& options) {
    if (value1 == 1 && options.On(Opt::NoAceSplits)) return false;
    if (options.On(Opt::SevenAndAHalf)) return value1 == value2 && value1 < 4;
    if (value1 != value2) return false;
    // Equal remainders mean equal rank: codes 10 and 23 both leave 10 and may split, while 10 and
    // 11 may not. Only ten-value cards can share a value yet differ in rank.
    return !(options.On(Opt::SplitTensMustBeSameValue) && code1 % 13 != code2 % 13);
}

bool MaySplit(const TableModel& table, int slot, const OptionFlags& options) {
    HandPlaces values = PlacesAt(table.HandCardValues, slot);
    HandPlaces codes = PlacesAt(table.HandCardCodes, slot);
    return MaySplit(values[0], values[1], codes[0], codes[1], options);
}

int SpecialSevensFactor(std::int16_t code1, std::int16_t code2, std::int16_t code3) {
    auto seven = [](std::int16_t code) { return code > 0 && code % 13 == 7; };
    // Sevens count only from the first card on, so a seven behind another card gives 0. Equal
    // codes mean the same suit: 7, 7 gives 101, 7, 20 gives 51, and 7, 7, 20 gives 501.
    if (!seven(code1)) return 0;
    if (!seven(code2)) return 4;
    if (!seven(code3)) return code1 == code2 ? 101 : 51;
    return code1 == code2 && code2 == code3 ? 5001 : 501;
}

int SpecialSevensFactor(const TableModel& table, int slot) {
    HandPlaces codes = PlacesAt(table.HandCardCodes, slot);
    return SpecialSevensFactor(codes[0], codes[1], codes[2]);
}

int DealerHandCount(const OptionFlags& options) {
    if (!options.On(Opt::MultipleAction)) return 1;
    return options.On(Opt::MultipleAction1Or2Bets) ? 2 : 3;
}

}  // namespace ovanta
