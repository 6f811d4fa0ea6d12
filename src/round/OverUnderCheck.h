#pragma once

#include <cstdint>
#include <string>

#include "engine/OverUnderRecord.h"
#include "engine/PlayCheckTallies.h"

namespace ovanta {

struct RoundContext;
struct TableModel;

enum class OverUnderError { None, Over, Under, NoOverUnder };

// The Over/Under strategy's thresholds (ou.dat record 1).
struct OverUnderThresholds {
    std::int16_t Over = 0;
    std::int16_t Under = 0;
};

// The Over and Under triggers of the Over/Under strategy in use.
OverUnderThresholds OverUnderThresholdsOf(const OverUnderRecord& record);

// What one human seat should have done: Over is tested before Under, so overlapping thresholds
// report "Over" for a seat without an Over bet.
OverUnderError CheckSeatOverUnder(bool overBet, bool underBet, std::int16_t count,
                                  const OverUnderThresholds& t);

struct OverUnderFinding {
    OverUnderError Error = OverUnderError::None;
    int Hand = 0;  // the first wrong seat's first hand
};

// The first human seat (first hands 6, 12 .. 42) with a main bet that decided wrongly.
OverUnderFinding FindOverUnderError(const TableModel& table, std::int16_t count,
                                    const OverUnderThresholds& t);

// "Over", "Under", "No O/U".
std::string OverUnderErrorText(OverUnderError error);

struct OverUnderSettings {
    OverUnderThresholds Thresholds;
    std::uint32_t PanelBack = 0x000000;
    std::uint32_t PanelFore = 0xFFFFFF;
};

struct OverUnderResult {
    OverUnderFinding Finding;
    std::int16_t PlayAccuracy = -1;  // percent, when shown
    bool StillOn = true;             // false: the round moved on during the advice
};

// The deal step's Over/Under check and the accuracy panel after it.
OverUnderResult RunOverUnderCheck(RoundContext& round, PlayCheckTallies& tallies, bool& advicePause,
                                  const OverUnderSettings& hooks);

}  // namespace ovanta
