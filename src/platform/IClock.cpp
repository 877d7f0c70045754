/*
 * Schedules work on the clock so that its exceptions go to UncaughtErrors, not into the event
 * loop.
 */
#include "platform/IClock.h"

#include "platform/UncaughtErrors.h"

namespace platform {

void callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    IClock::instance().schedule(delay, context, [work = std::move(work)] { UncaughtErrors::guard(work); });
}

} // namespace platform
