#pragma once

#include <vector>

#include "base/Waits.h"

namespace ovanta {

// Waits for tests: every wait returns at once and is recorded, so a whole round runs headless.
// Held chips do not stretch these waits; the call records whether they were held.
class ImmediateWaits : public Waits {
  public:
    struct Call {
        WaitKind Kind = WaitKind::Delay;
        double Seconds = 0.0;
        bool ChipsHeld = false;
        int Depth = 0;  // nesting depth while this wait ran, itself included
    };

    const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // Runs inside the next waits, as a handler would run inside a real one (to test re-entry).
    void SetDuringWait(std::function<void(const Call&)> duringWait) { m_duringWait = std::move(duringWait); }

  protected:
    void Pause(WaitKind kind, double seconds) override;
    void RunPendingEvents() override {}

  private:
    std::vector<Call> m_calls;
    std::function<void(const Call&)> m_duringWait;
};

}  // namespace ovanta
