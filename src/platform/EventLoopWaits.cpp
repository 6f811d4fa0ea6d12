/*
 * Keeps the program responsive during a wait by running a nested event loop until the scaled time
 * is over. A single-shot timer wakes the loop, which then either quits or arms the timer again.
 * For kinds other than Delay the wait also lasts as long as chips are held.
 */
#include "platform/EventLoopWaits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace ovanta {

namespace {

// A day: longer asks are a caller's mistake and must not overflow the timer.
constexpr double kLongestWaitMs = 24.0 * 3600.0 * 1000.0;

}  // namespace

void EventLoopWaits::Pause(WaitKind kind, double seconds) {
    const double scaledMs = std::clamp(m_speeds.Scaled(seconds) * 1000.0, 0.0, kLongestWaitMs);
    const auto durationMs = static_cast<qint64>(std::llround(scaledMs));
    const Clock::SteadyPoint start = m_clock.SteadyNow();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.SteadyNow() - start).count();
    };
    const bool waitsForChips = kind != WaitKind::Delay;
    const auto over = [&] { return elapsed() >= durationMs && !(waitsForChips && ChipsHeld()); };
    // A zero wait returns here without handling events, unless held chips prolong it.
    if (over()) return;

    QEventLoop loop;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    const auto schedule = [&] {
        const qint64 remaining = durationMs - elapsed();
        // Once the time is up but chips are still held, this turns into polling.
        tick.start(static_cast<int>(remaining > 0 ? remaining : Speeds::kChipsHeldPollMs));
    };
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (over())
            loop.quit();
        else
            schedule();
    });
    schedule();
    loop.exec(kind == WaitKind::Delay ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void EventLoopWaits::RunPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace ovanta
