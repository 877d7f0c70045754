/*
 * Hands out the application's version as the platform runtime reports it.
 */
#pragma once

#include "platform/IRuntime.h"

class AppUtil
{
public:
    AppUtil() = delete;

    static QString getAppVersion() { return platform::IRuntime::instance().applicationVersion(); }
};
