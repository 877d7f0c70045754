#pragma once

#include <QString>

// The signed-in user, as both analytics services see them.
class AnalyticsUser
{
public:
    AnalyticsUser() = delete;

    static QString clientId();
    // Whether KAMRO_ANALYTICS_EXCLUDED_IDS, a list with commas, names this account as not to be counted.
    static bool isExcluded();
};
