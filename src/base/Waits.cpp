#include "base/Waits.h"

#include <cmath>

namespace ovanta {

void Waits::Delay(double seconds) {
    Wait(WaitKind::Delay, seconds);
    if (m_afterDelay) m_afterDelay();
}

void Waits::AnimationDelay(double seconds) {
    Wait(WaitKind::Animation, seconds);
}

void Waits::PausableWait(double seconds) {
    Wait(WaitKind::Pausable, seconds);
}

void Waits::Wait(WaitKind kind, double seconds) {
    // A wait that never ends would hang the table; a bad time is no wait.
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
    } guard(m_depth);
    Pause(kind, seconds);
    if (kind == WaitKind::Delay) RunPendingEvents();
}

}  // namespace ovanta
