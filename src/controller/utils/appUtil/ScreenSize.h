#pragma once

#include "platform/IRuntime.h"

class AppDPIProvider
{
public:
    AppDPIProvider() = delete;

    // The density bucket of a phone: 160, 240, 320 or 480.
    static int runtimeDPI(const platform::Capabilities &phone);
};

// The screen's density and the window's sides, in pixels. Layouts never multiply by FACTOR(): the window's
// scale does that.
class ScreenSize
{
public:
    ScreenSize() = delete;

    static int runtimeDPI() { return AppDPIProvider::runtimeDPI(platform::capabilities()); }
    static double FACTOR() { return runtimeDPI() / 160.0; }

    static int APP_WIDTH() { return stage().width(); }
    static int APP_HEIGHT() { return stage().height(); }

private:
    static QSize stage() { return platform::IRuntime::instance().stageSize().expandedTo({0, 0}); }
};
