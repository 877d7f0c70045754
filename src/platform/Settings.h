#pragma once

#include <QString>

namespace platform {

// Each setting has a default in the build and an environment variable that overrides it: see Settings.cpp.
enum class Setting {
    ServiceUrl,
    ContentUrl,
    SiteUrl,
    PushUrl,
    EmojiUrl,
    TeamPictureUrl,
    DocumentsHost,
    Device,
    ContactsDir,
    WallRefreshMs,
    CommentsRefreshMs,
    DefaultUserKey,
    DefaultClientId,
    AndroidSenderId,
    IosSenderId,
    AnalyticsUrl,
    AnalyticsTrackerId,
    MixpanelUrl,
    MixpanelToken,
    AnalyticsExcludedIds,
    GoogleAccountsUrl,
    GoogleApiUrl,
    GoogleClientId,
    GoogleSecret,
    GoogleRedirectUrl,
    FacebookUrl,
    FacebookGraphUrl,
    FacebookAppId,
    FacebookAppToken,
    FacebookRedirectUrl,
};

QString setting(Setting which);
// For a setting that is a number above 0; any other value counts as not given.
int numericSetting(Setting which);

} // namespace platform
