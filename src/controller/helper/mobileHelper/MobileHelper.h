#pragma once

class AppViewNavigator;

// Passes the phone's lifecycle on to the application: launches, front and background, the network, the back
// key.
class MobileHelper
{
public:
    MobileHelper() = delete;

    static void initMobileHelper(AppViewNavigator &navigator);
    // Only Android can send an application to the background; elsewhere this quits.
    static void minimizeApplication();
};
