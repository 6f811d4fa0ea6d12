#pragma once

#include <functional>

#include "base/Clock.h"

namespace ovanta {

// The pauses of table play, drills and the set-up windows. Waits that let events run make re-entry
// possible: callers guard with their own flags and, after a wait, check that their window still
// exists (QPointer). The program uses EventLoopWaits; tests use ImmediateWaits.
class Waits {
  public:
    enum class WaitKind { Delay, Animation, Pausable };

    virtual ~Waits() = default;

    // A hard pause: no user input is handled until it ends, then pending events run once.
    void Delay(double seconds);
    // The pause between card-animation frames; it does not end while the user holds chips.
    void AnimationDelay(double seconds);
    // A fully responsive pause; it does not end while the user holds chips.
    void PausableWait(double seconds);

    // Waits running now, nested ones included.
    int Depth() const { return m_depth; }
    // The clock these waits pass time on: a loop that waits until a time has passed reads it, so
    // that instant waits end such a loop after its simulated time.
    virtual const Clock& Time() const { return SystemClock(); }

    // Whether the user holds chips picked up with the mouse (DragState 1). Unset: never.
    void SetChipsHeld(std::function<bool()> chipsHeld) { m_chipsHeld = std::move(chipsHeld); }
    // Runs after every Delay: the computer players' pace is redrawn there.
    void SetAfterDelay(std::function<void()> afterDelay) { m_afterDelay = std::move(afterDelay); }

  protected:
    // Waits the given time; Animation and Pausable also until ChipsHeld() is false. Negative or
    // not-a-number times arrive as 0.
    virtual void Pause(WaitKind kind, double seconds) = 0;
    // Lets pending events run once (after a Delay).
    virtual void RunPendingEvents() = 0;
    bool ChipsHeld() const { return m_chipsHeld && m_chipsHeld(); }

  private:
    void Wait(WaitKind kind, double seconds);

    int m_depth = 0;
    std::function<bool()> m_chipsHeld;
    std::function<void()> m_afterDelay;
};

}  // namespace ovanta
