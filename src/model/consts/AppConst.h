#pragma once

#include "kit/Singleton.h"

#include <QString>

// The build's switches, the page sizes, and what start-up and push registration learn about the device.
class AppConst
{
    KIT_SINGLETON(AppConst)

public:
    static constexpr bool IS_MOBILE = true;
    static constexpr bool ALLOW_LOG = true;
    static constexpr bool ALLOW_LOCAL_CACHE = true;
    static constexpr int WALL_PAGE_CARD_COUNT = 20;
    static constexpr int WALL_PAGE_CARD_COMMENTS_COUNT = 30;

    QString UDID;
    QString MODEL;
    QString MAC;
    QString IP;
    QString APP_VERSION;
    QString PUSH_TOKEN;

private:
    AppConst() = default;
};
