#pragma once

#include "kit/Singleton.h"

#include <QObject>

// The application: it starts the rest, and logs what nobody caught.
class mobileClient : public QObject
{
    KIT_SINGLETON(mobileClient)

public:
    // Shows the start view. The first screen is chosen when the phone then reports the launch.
    void start();

private:
    mobileClient();
};
