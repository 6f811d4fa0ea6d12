#include "engine/IndexRules.h"

#include <array>

#include "engine/IndexCodes.h"

namespace ovanta {

std::int16_t ClampIndex(std::int16_t value, std::int16_t indexFloor, std::int16_t indexCeiling) {
    if (value == kNoEntry) return value;
    if (IsReversedIndex(value)) {
        // A reversed index acts below its threshold, so the sides swap: a threshold above the
        // ceiling always acts, one below the floor never does.
        const int threshold = value + kReversedBias;
        if (threshold > indexCeiling) return kAlwaysAct;
        if (threshold < indexFloor) return kNeverAct;
        return value;
    }
    if (value < indexFloor) return kAlwaysAct;
    if (value > indexCeiling && value < 1000) return kNeverAct;
    return value;
}

std::int16_t ResolveDeckIndex(std::int16_t value, int decks) {
    static constexpr std::array<std::int16_t, 8> kByDecks = {2, 0, -2, -3, -5, -6, -8, -10};
    if (value != kCodeQC || decks < 1 || decks > 8) return value;
    return kByDecks[static_cast<std::size_t>(decks - 1)];
}

}  // namespace ovanta
