#include "base/ImmediateWaits.h"

namespace ovanta {

void ImmediateWaits::Pause(WaitKind kind, double seconds) {
    const Call call{kind, seconds, ChipsHeld(), Depth()};
    m_calls.push_back(call);
    if (m_duringWait) m_duringWait(call);
}

}  // namespace ovanta
