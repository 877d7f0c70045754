#pragma once

// Whether the device counts as online, by the rule of its platform.
class InternetConnectionHelper
{
public:
    InternetConnectionHelper() = delete;

    static bool checkConnection();
};

class AndroidNetworkCheckHelper
{
public:
    AndroidNetworkCheckHelper() = delete;

    static bool checkConnection();
};

class IosNetworkCheckHelper
{
public:
    IosNetworkCheckHelper() = delete;

    static bool checkConnection();
};
