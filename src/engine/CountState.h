#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// The shared count, advanced by CountCard and reset at every shuffle by the round engine or a drill.
struct CountState {
    float RunningCount = 0.0F;  // points
    std::int16_t TrueCount = 0;
    std::int16_t PlayCount = 0;
    std::int16_t InsuranceCount = 0;
    std::int16_t BetCount = 0;
    std::int16_t AceCount = 0;
    std::int16_t TenCount = 0;
    std::array<std::int16_t, 11> RankTallies{};  // [1..10] cards seen per value
    std::int16_t SideCount = 0;
    // The betting side count in tenths, so that half-point tags add up; BettingSideCount is its
    // whole-point value.
    std::int32_t BettingSideTenths = 0;
    std::int16_t BettingSideCount = 0;
    std::int16_t OverUnderCount = 0;
    std::int16_t OverUnderTrueCount = 0;
    bool CountingOff = false;
    bool OverUnderComputing = false;
    std::int16_t ResolutionInForce = 0;
    std::int16_t CardsSeenEstimate = 0;
};

// The count's copy of the Over/Under strategy in use (OverUnderRecord): points, divisor and the
// count a new shoe starts at.
struct OverUnderCountRule {
    std::array<std::int16_t, 11> Points{};  // by card value
    std::int16_t CountMode = 2;             // 0 per half deck, 1 per deck, 2 raw
    std::int16_t StartCount = 0;            // at the start of a one-deck shoe
    std::int16_t StartStep = 0;             // added for each deck beyond the first
};

// Table state the count reads, owned by the round engine. SlotCards and SlotCardsFaceDown are kept
// current by whoever places, turns and removes cards in the card slots 0..479, so that the
// remaining-decks estimate never scans the slots.
struct CountInputs {
    std::int16_t CardsDealt = 0;
    std::int16_t CardsPerDeck = 52;
    std::int16_t DecksInPlay = 1;
    bool TableSuspended = false;
    std::int16_t SlotCards = 0;          // card slots 0..479 holding a card
    std::int16_t SlotCardsFaceDown = 0;  // of those, cards not yet shown
    std::int16_t PlayZoneSavedCount = 0;
    std::array<std::int32_t, 4> PlayZone{};  // Start Card, End Card, IRC, TC Numerator
    OverUnderCountRule OverUnder;
};

}  // namespace ovanta
