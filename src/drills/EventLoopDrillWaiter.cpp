/*
 * Waits for a deadline while the window stays responsive: a local event loop runs until a
 * single-shot timer, the program's quit or Wake ends it. Waits can nest, so the running loops are
 * kept in a list and Wake ends them all.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "drills/DrillsHost.h"

namespace ovanta {

namespace {

class EventLoopDrillWaiter : public DrillWaiter {
  public:
    explicit EventLoopDrillWaiter(const Clock& clock) : m_clock(clock) {}

    void WaitUntil(Clock::SteadyPoint deadline) override {
        // Rounding up turns 0.3 ms left into a 1 ms timer; rounding down would give 0 and return
        // at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - m_clock.SteadyNow());
        if (left.count() <= 0) return;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                         &QEventLoop::quit);
        m_loops.push_back(&loop);
        // The cap of 24 hours, 86,400,000 ms, keeps the value within an int.
        timer.start(static_cast<int>(std::min<long long>(left.count(), 24LL * 3600 * 1000)));
        loop.exec();
        m_loops.pop_back();
    }

    void Wake() override {
        for (QEventLoop* loop : m_loops)
            loop->quit();
    }

  private:
    const Clock& m_clock;
    std::vector<QEventLoop*> m_loops;
};

}  // namespace

std::unique_ptr<DrillWaiter> MakeEventLoopDrillWaiter(const Clock& clock) {
    return std::make_unique<EventLoopDrillWaiter>(clock);
}

}  // namespace ovanta
