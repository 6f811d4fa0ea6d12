#pragma once

#include <array>
#include <cstdint>

#include "engine/CountState.h"

namespace ovanta {

// The play zone of a tracked shoe: between its Start Card and End Card the running count starts
// from the zone's TC Numerator, the shoe's count kept aside (plus 500) until the zone ends.
inline bool PlayZoneActive(const CountInputs& in) {
    return in.PlayZoneSavedCount > 250;
}
void StartPlayZone(CountState& count, CountInputs& in);
// Before the card numbered cardsDealt + 1 is dealt, while tracking and the zone are on: starts
// the zone at its Start Card and ends it at or beyond its End Card.
void PlayZoneBeforeCard(CountState& count, CountInputs& in, int cardsDealt);

}  // namespace ovanta
