#include "engine/TableSettings.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

namespace {

// The speed bars run 0..100 (higher is faster); a stored value beyond them would make the
// table wait minutes, or a negative time.
float SpeedDelay(std::int16_t speed, int offset, float divisor) {
    const int bar = std::clamp<int>(speed, 0, 100);
    return static_cast<float>(offset - bar) / divisor;
}

void ComputeDelays(const PlayerRecord& record, TableRunState& run) {
    run.DealerDelay = SpeedDelay(record.DealerSpeeds[0], 101, 120.0f);
    run.PayoffDelay = SpeedDelay(record.DealerSpeeds[3], 101, 120.0f);
    run.PlayerDelay = SpeedDelay(record.DealerSpeeds[1], 101, 125.0f);
    run.BetInsureTime = SpeedDelay(record.DealerSpeeds[2], 100, 8.0f) + 1.5f;
}

}  // namespace

void ApplyTableSettings(const PlayerRecord& record, TableRunState& run) {
    // The shoe is sized and the count divided by the decks: keep a damaged field within 1..8.
    run.DecksInPlay = std::clamp<std::int16_t>(record.Decks, 1, 8);
    ComputeDelays(record, run);
}

void ApplyTableSettings(const TableSettingsControls& controls, PlayerRecord& record, TableRunState& run) {
    record.Decks = controls.optdecks;
    record.DealPercent = controls.optdealpercent;
    std::copy_n(controls.optspeed.begin(), 4, record.DealerSpeeds.begin());
    record.DealerErrorSetting = controls.opterrspeed;
    record.PlayerSpeed = ClampTo16(27 - static_cast<int>(controls.optspeed[4]));
    record.Players = controls.optplayers;
    record.BurnCards = controls.optburn;
    ComputeDelays(record, run);
}

}  // namespace ovanta
