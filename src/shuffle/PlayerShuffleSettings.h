#pragma once

#include <cstddef>

#include "engine/PlayerRecord.h"
#include "shuffle/DiscardTracking.h"
#include "shuffle/ShuffleEngine.h"
#include "shuffle/TrackedShuffle.h"

namespace ovanta {

// The elements of PlayerRecord::StepDefaults, the defaults of new steps.
namespace StepDefault {
inline constexpr std::size_t GrabBy = 0;
inline constexpr std::size_t GrabPlusMinus = 1;
inline constexpr std::size_t StripFrom = 2;
inline constexpr std::size_t TopStrip = 3;  // 0: the defaults were never set
inline constexpr std::size_t BottomStrip = 4;
inline constexpr std::size_t StripPlusMinus = 5;
inline constexpr std::size_t PlugBy = 6;
inline constexpr std::size_t PlugPlusMinus = 7;
inline constexpr std::size_t RifflePlusMinus = 8;
inline constexpr std::size_t CardsPerRiff = 9;
inline constexpr std::size_t NeatColumns = 10;
}  // namespace StepDefault

inline int PrecisionModeOf(const PlayerRecord& p) {
    return p.AnalysisSettings[PlayerRecord::kPrecisionMode];
}
inline int SegmentSizeOf(const PlayerRecord& p) {
    return EffectiveSegmentSize(p.SegmentSettings[PlayerRecord::kSegmentSize]);
}

// What a run reads from the player; the table's run is always "as defined".
inline ShuffleSettings ShuffleSettingsFor(const PlayerRecord& p, int decksInPlay, bool tableShuffle) {
    return {.DecksInPlay = decksInPlay,
            .PrecisionMode = PrecisionModeOf(p),
            .MatchUnevenGrabs = p.MatchUnevenGrabs != 0,
            .TableShuffleActive = tableShuffle};
}

}  // namespace ovanta
