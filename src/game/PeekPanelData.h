#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Money.h"
#include "engine/CountState.h"
#include "engine/PlayCheckTallies.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// What the count and statistics peek panels show, gathered by the owner of the count, the shoe
// and the session figures. The panels only read it.
struct PeekPanelData {
    // Count lines: the counts with the resolution in force, and the remaining-decks estimate.
    CountState Count;
    float RemainingDecks = 0;
    std::int16_t CountConversion = 0;  // 2: running-count strategy, no true count
    bool AceSideCount = false;
    bool TenSideCount = false;
    bool AceTagged = false;         // the ace's count tag is not 0: line 4 is the play count
    bool OverUnderCounted = false;  // options 75 and 11 both on
    std::int16_t DecksInPlay = 1;

    // Cards: the undealt shoe (card codes, 0 = gone) and the codes of the cards on the table.
    std::vector<std::int16_t> ShoeCards;
    std::vector<std::int16_t> TableCards;

    // Session figures.
    PlayerRecord::SessionExtremesGroup SessionExtremes;
    std::array<Money, 3> LastBets{};  // the user's spots: LastBets entries 0, 1 and 20
    PlayCheckTallies Tallies;

    // Segment counts of the discards: each discard's count tag in tenths, in discard order.
    std::vector<std::int16_t> DiscardTagTenths;
    std::int16_t SegmentSize = 0;
    std::int16_t BurnCards = 0;
    bool BurnCardsShown = false;    // option 8: the burn cards count too
    bool SegmentRowHidden = false;  // HiddenStatRows(3, 24)
    // The rows the player hid: the player's HiddenStatRows, statistic row r being grid row r - 1.
    std::array<std::int16_t, 357> HiddenStatRows{};

    // Segment counts of the shoe a tracked shuffle made, in tenths, one per segment from the first
    // card dealt: the cards-left grid's "Segment Counts" rows. Unset until a tracked shuffle; empty
    // when the player hides that row (HiddenStatRows(0, 16)).
    std::optional<std::vector<std::int32_t>> ShoeSegmentTenths;
    bool ErrorGridOff = false;  // StatsDisplaySettings entry 2: no accuracy hover
};

}  // namespace ovanta
