#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CasinoRecord.h"

namespace ovanta {

// The texts and codes every casino window shares: regions, places, side games and edges.

// MapX div 1000 (truncated, as the record's integer division): 0 Las Vegas Downtown, 1 Las Vegas
// Strip, 2 Colorado, 3 US Other, 4 Atlantic City, 5 Reno/Sparks, 6 Nevada Other, 7 International,
// 8 Internet. Other values are possible in a damaged file.
constexpr int CasinoRegion(std::int16_t mapX) {
    return mapX / 1000;
}
// MapX mod 1000: the map position; 0 or less = none.
constexpr int MapPosition(std::int16_t mapX) {
    return mapX % 1000;
}

// The place of a location text: the state of "City, State", the country of "City, Region, Country".
std::string CasinoPlace(std::string_view location);

// The side game of a rule set by its flags; the last test that holds wins. Empty for none.
std::string SideGameName(const CasinoRecord& casino);

// The rule set's basic-strategy advantage in percent (kUnknownCasinoEdge when not modelled).
float CasinoEdgeOf(const CasinoRecord& casino);

// "#.00" as the tree shows it: ".50", "-1.23"; "?" above 10 (the unknown 1000 included).
std::string TreeEdgeText(float edge);

// The edge rounded to two decimals as the table selection lists it; 1000 stays 1000.
float RoundedEdge(float edge);

// The shortest general form of a rounded edge: "-0.35", "0.1", "-1", "0".
std::string ShortEdgeText(float rounded);

// Colour bands of an edge or a map measure (single-precision comparisons).
enum class EdgeBand { Green, Cyan, Yellow, Red, Unknown };
EdgeBand EdgeBandOf(float value);
// RGB of a band as 0xRRGGBB; Unknown is grey (192, 192, 192).
std::uint32_t BandRgb(EdgeBand band);

// A rule-set key of the tree: decimal digits only, 1 to 32767.
std::optional<std::int16_t> RuleSetKeyNumber(std::string_view key);

}  // namespace ovanta
