#pragma once

#include "base/Clock.h"
#include "base/Speeds.h"
#include "base/Waits.h"

namespace ovanta {

// The program's waits: each runs a local event loop for the time asked, scaled by Speeds, so that
// paints and timers go on. Delay holds user input back until it ends (the input is delivered
// afterwards, not lost); the other two let every handler run inside the wait. A wait also ends
// when the application quits.
class EventLoopWaits : public Waits {
  public:
    explicit EventLoopWaits(const Speeds& speeds, const Clock& clock = SystemClock())
        : m_speeds(speeds), m_clock(clock) {}

    const Clock& Time() const override { return m_clock; }

  protected:
    void Pause(WaitKind kind, double seconds) override;
    void RunPendingEvents() override;

  private:
    const Speeds& m_speeds;
    const Clock& m_clock;
};

}  // namespace ovanta
