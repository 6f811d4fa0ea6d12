#include "base/ImmediateWaits.h"

#include <cmath>
#include <cstdint>

namespace ovanta {

void ImmediateWaits::Pause(WaitKind kind, double seconds) {
    const Call call{kind, seconds, ChipsHeld(), Depth()};
    m_calls.push_back(call);
    // Rounded up to the millisecond: a wait of any length moves time on.
    m_clock.Advance(std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000.0))));
    if (m_duringWait) m_duringWait(call);
}

}  // namespace ovanta
