/*
 * A second thread sleeps until the destructor sets the flag or the limit passes, when qFatal
 * aborts the whole process.
 */
#include "support/Watchdog.h"

#include <QtGlobal>

// `m_thread` is declared last, so the mutex, condition and flag exist before the lambda uses them.
Watchdog::Watchdog(std::chrono::milliseconds limit, QString what)
    : m_thread([this, limit, what = std::move(what)] {
        std::unique_lock lock(m_mutex);
        if (!m_done.wait_for(lock, limit, [this] { return m_isDone; }))
            qFatal("%s did not come back within %lld ms: the client has stopped answering", qPrintable(what),
                   static_cast<long long>(limit.count()));
    })
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_isDone = true;
    }
    m_done.notify_one();
    m_thread.join();
}
