#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "stats/StatsRead.h"

namespace ovanta {

// Runs the statistics reads on a worker thread, one at a time: a newer request cancels the
// running one and waits in its place (only the newest waits). Results come back on the thread of
// the queue. The destructor cancels and joins the worker.
class StatsReadQueue : public QObject {
    Q_OBJECT
  public:
    explicit StatsReadQueue(StatsReadFunction read, QObject* parent = nullptr);
    ~StatsReadQueue() override;

    void Request(StatsReadRequest request);
    bool Busy() const { return m_running; }
    int Started() const { return m_started; }

  signals:
    void ReadStarted();
    void Ready(const ovanta::StatsReadResult& result);

  private:
    void Start(StatsReadRequest request);
    void Finished(std::shared_ptr<StatsReadResult> result);

    StatsReadFunction m_read;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::optional<StatsReadRequest> m_pending;
    bool m_running = false;
    int m_started = 0;
};

}  // namespace ovanta
