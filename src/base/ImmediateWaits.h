#pragma once

#include <vector>

#include "base/Waits.h"

namespace ovanta {

// Waits for tests: every wait returns at once and is recorded, so a whole round runs headless.
// Held chips do not stretch these waits; the call records whether they were held. Each wait moves
// their own clock on by the time asked, so a loop that waits until a time has passed ends.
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

    const Clock& Time() const override { return m_clock; }
    ManualClock& TestClock() { return m_clock; }

  protected:
    void Pause(WaitKind kind, double seconds) override;
    void RunPendingEvents() override {}

  private:
    std::vector<Call> m_calls;
    ManualClock m_clock;
    std::function<void(const Call&)> m_duringWait;
};

}  // namespace ovanta
