#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/CasinoRecord.h"

namespace ovanta {

// The search's region list, by entry index; "ALL" takes every record.
inline constexpr std::array<const char*, 8> kSearchRegions = {"Las Vegas",     "Reno/Sparks", "Nevada other",
                                                              "Atlantic City", "Colorado",    "US other",
                                                              "International", "ALL"};
inline constexpr int kSearchAll = 7;

// The region group (search entry index) of each CasinoRegion code 0 to 8.
inline constexpr std::array<std::int16_t, 9> SearchRegionIndex = {0, 0, 4, 5, 3, 1, 2, 6, 0};

// The group of a record; none for a code outside 0 to 8 (listed under "ALL" only).
std::optional<int> SearchRegionGroup(std::int16_t mapX);

// Whether the search entry takes a record of this MapX.
bool RegionEntryTakes(int entry, std::int16_t mapX);

// The rule check boxes in their two columns, top to bottom, left column first.
struct SearchRuleBox {
    int Option;
    const char* Caption;
};
inline constexpr std::array<SearchRuleBox, 14> kSearchRuleBoxes = {{
    {0, "Double down after split"},
    {15, "Double on any number of cards"},
    {38, "Multiple Action"},
    {39, "Royal Match"},
    {2, "Late Surrender (Common form)"},
    {16, "Early Surrender (Unusual form)"},
    {34, "Early Surrender vs. 10"},
    {14, "Double Exposure"},
    {11, "Over/Under 13"},
    {4, "Resplit Aces"},
    {23, "No dealer hole card dealt"},
    {55, "Super 7's"},
    {27, "Six cards unbusted wins"},
    {54, "Bustout"},
}};

// A ticked box asks for its rule; an unticked one asks nothing.
bool ApplyRuleFilter(const CasinoRecord& casino, int option, bool ticked);

struct SearchResult {
    std::string Name;  // trimmed
    std::string Line;  // trimmed name + " @ " + the location as stored
    std::optional<int> RegionGroup;
    std::int16_t RecordNumber = 0;  // the first rule set that passed
};

// One pass over the file: each casino once, from its first rule set that passes every ticked
// rule and the region entry, in file order.
std::vector<SearchResult> RunCasinoSearch(const std::vector<CasinoRecord>& records, int regionEntry,
                                          const std::set<int>& tickedOptions);

// Whether a record is a rule set of the result: the same name in the same region group.
bool BelongsToResult(const CasinoRecord& casino, const SearchResult& result);

// The rule sets of a result in file order.
std::vector<std::int16_t> SearchResultRuleSets(const std::vector<CasinoRecord>& records,
                                               const SearchResult& result);

inline constexpr const char* kSearchInstruction =
    " Select a region from the list on the left, select options in which you are interested and hit "
    "SEARCH to find casinos. The casinos will appear in the second list. ";
inline constexpr const char* kSearchChooseFirst =
    " Select a Casino from the table on the right before pressing the RULES or SELECT buttons. ";

}  // namespace ovanta
