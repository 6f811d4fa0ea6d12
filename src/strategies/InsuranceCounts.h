#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// The Insurance/Counts tab of the active strategy (display only).
struct InsuranceCountsView {
    std::array<std::string, 10> Ranks;       // "A", "2" .. "10"
    std::array<std::string, 10> Tags;        // row 2
    std::array<std::string, 10> SecondTags;  // "Black" row, with two tag tables
    bool TwoTagTables = false;
    std::array<std::string, 8> StartCounts;
    std::array<std::string, 8> InsuranceByDecks;  // empty unless the decks table is in use
    std::array<std::string, 10> InsuranceByHand;
    int InsuranceRuleOption = 2;  // opti(0) never, (1) red seven, (2) decks table, (3) hand table
};

// A count tag in tenths as the grid shows it: 5 "0.5", -10 "-1", 10000 "*".
std::string TagText(std::int16_t tenths);

// Fills the starting counts of a strategy that never had them (base + decks x step, computed wide
// and clamped to 16 bits) and marks them filled. True when the record changed.
bool FillStartCounts(PlayStrategyRecord& record);

InsuranceCountsView MakeInsuranceCounts(const PlayStrategyRecord& record);

// The special conditions the edit popup offers for a table kind: footnote codes, each once.
std::vector<std::int16_t> SpecialConditionCodes(int kind, std::int16_t countConversion);

}  // namespace ovanta
