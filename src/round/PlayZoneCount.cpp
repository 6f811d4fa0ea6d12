/*
 * Swaps the running count for the zone's starting value at one card and, when the zone ends, adds
 * the change seen inside it onto the saved count.
 */
#include "round/PlayZoneCount.h"

#include "base/Rounding.h"

namespace ovanta {

void StartPlayZone(CountState& count, CountInputs& in) {
    in.PlayZoneSavedCount = ClampTo16(RoundHalfEven(static_cast<double>(count.RunningCount) + 500));
    count.RunningCount = static_cast<float>(in.PlayZone[3]);
}

void PlayZoneBeforeCard(CountState& count, CountInputs& in, int cardsDealt) {
    const std::int64_t n = static_cast<std::int64_t>(cardsDealt) + 1;
    if (n == in.PlayZone[0] && in.PlayZoneSavedCount == 0) StartPlayZone(count, in);
    if (n >= in.PlayZone[1] && PlayZoneActive(in)) {
        // With 512 saved, a start value of 4 and a count now at 7, the result is 12 + 3 = 15.
        count.RunningCount = static_cast<float>(in.PlayZoneSavedCount - 500) +
                             (count.RunningCount - static_cast<float>(in.PlayZone[3]));
        in.PlayZoneSavedCount = 0;
    }
}

}  // namespace ovanta
