#pragma once

#include "platform/Context.h"

#include <QDateTime>
#include <QObject>

#include <chrono>

using namespace std::chrono_literals;

namespace platform {

// The time of day, and the passing of time.
class IClock : public Service<IClock>
{
public:
    virtual QDateTime now() const = 0;
    virtual std::chrono::milliseconds sinceLaunch() const = 0;
    // Runs `work` once from the event loop, unless `context` is destroyed first.
    virtual void schedule(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) = 0;
};

// IClock::schedule(), with the work guarded against exceptions.
void callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work);

} // namespace platform
