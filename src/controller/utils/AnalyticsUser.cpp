/*
 * Reads the signed-in user's id and looks it up in the setting.
 */
#include "controller/utils/AnalyticsUser.h"

#include "model/model/ApplicationModel.h"
#include "platform/Settings.h"

QString AnalyticsUser::clientId()
{
    return ApplicationModel::instance().userInfo()->kamroClientId();
}

bool AnalyticsUser::isExcluded()
{
    QString excluded = platform::setting(platform::Setting::AnalyticsExcludedIds);
    // "12, 34" gives "12" and "34". Whole ids are compared, and an empty id matches nothing.
    return excluded.remove(' ').split(',', Qt::SkipEmptyParts).contains(clientId());
}
