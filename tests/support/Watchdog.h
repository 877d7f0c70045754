#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the run with a message when the steps that it guards have not come back within the limit. A client
// that stops answering never returns to the test, which would otherwise wait for CTest to give up on it.
class Watchdog
{
public:
    Watchdog(std::chrono::milliseconds limit, QString what);
    ~Watchdog();

    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_isDone = false;
    std::thread m_thread;
};
