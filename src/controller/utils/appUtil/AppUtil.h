#pragma once

#include "platform/IClock.h"
#include "platform/IRuntime.h"

class AppUtil
{
public:
    AppUtil() = delete;

    // Milliseconds since 1970.
    static qint64 getTime() { return platform::IClock::instance().now().toMSecsSinceEpoch(); }
    static QString getAppVersion() { return platform::IRuntime::instance().applicationVersion(); }
};
