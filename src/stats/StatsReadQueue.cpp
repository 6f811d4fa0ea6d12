/*
 * Hands each read to a worker thread and takes the result back through a queued call. Request,
 * Start and Finished share members without a lock, so Request must be called on the queue's
 * thread.
 */
#include "stats/StatsReadQueue.h"

#include <QMetaObject>

namespace ovanta {

StatsReadQueue::StatsReadQueue(StatsReadFunction read, QObject* parent)
    : QObject(parent), m_read(read ? std::move(read) : StatsReadFunction(&ReadStatsLog)) {}

StatsReadQueue::~StatsReadQueue() {
    if (m_cancel) m_cancel->store(true);
    if (m_worker.joinable()) m_worker.join();
}

void StatsReadQueue::Request(StatsReadRequest request) {
    if (!m_running) {
        Start(std::move(request));
        return;
    }
    // Overwrites any request already waiting; Finished starts it.
    m_pending = std::move(request);
    m_cancel->store(true);
}

void StatsReadQueue::Start(StatsReadRequest request) {
    if (m_worker.joinable()) m_worker.join();
    m_running = true;
    ++m_started;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // The worker keeps its own reference, as Start gives m_cancel a new flag for the next read.
    auto cancel = m_cancel;
    m_worker = std::thread([this, read = m_read, request = std::move(request), cancel] {
        auto result = std::make_shared<StatsReadResult>(read(request, *cancel));
        // Also catches a cancel that came after the last row was read, so an outdated result is
        // not emitted.
        if (cancel->load()) result->Cancelled = true;
        // Queued to this object: Qt drops it if the queue is gone, and the destructor joins first.
        QMetaObject::invokeMethod(
            this, [this, result] { Finished(result); }, Qt::QueuedConnection);
    });
    emit ReadStarted();
}

void StatsReadQueue::Finished(std::shared_ptr<StatsReadResult> result) {
    if (m_worker.joinable()) m_worker.join();
    m_running = false;
    if (m_pending) {
        StatsReadRequest next = std::move(*m_pending);
        m_pending.reset();
        Start(std::move(next));
        return;
    }
    if (!result->Cancelled) emit Ready(*result);
}

}  // namespace ovanta
