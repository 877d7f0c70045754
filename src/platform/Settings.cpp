/*
 * Looks up each setting in one table, where a row names its environment variable, its default and
 * how the two are treated. setting() takes the variable first and otherwise builds the default,
 * calling itself for the setting that the default is relative to. numericSetting() reads the same
 * text as a number. The environment is read again at each call, so nothing is cached.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

struct Entry
{
    Setting setting;
    const char *variable;
    const char *fallback = "";
    std::optional<Setting> base = {}; // the default is relative to this setting
    bool isRoot = false;              // an address that paths are appended to: it always ends in "/"
};

using enum Setting;
constexpr bool root = true;

// No secret has a default.
constexpr Entry entries[] = {
    {ServiceUrl, "KAMRO_SERVICE_URL", "http://127.0.0.1:8470/", {}, root},
    {ContentUrl, "KAMRO_CONTENT_URL", "", ServiceUrl, root},
    {SiteUrl, "KAMRO_SITE_URL", "", ServiceUrl, root},
    {PushUrl, "KAMRO_PUSH_URL"},
    {EmojiUrl, "KAMRO_EMOJI_URL", "", {}, root},
    {TeamPictureUrl, "KAMRO_TEAM_PICTURE_URL", "Content/Users/team/Images/team.png", ContentUrl},
    {DocumentsHost, "KAMRO_DOCUMENTS_HOST", "docs.google.com"},
    {Device, "KAMRO_DEVICE", "android"},
    {ContactsDir, "KAMRO_CONTACTS_DIR"},
    {WallRefreshMs, "KAMRO_WALL_REFRESH_MS", "15000"},
    {CommentsRefreshMs, "KAMRO_COMMENTS_REFRESH_MS", "5000"},
    {DefaultUserKey, "KAMRO_USER_KEY"},
    {DefaultClientId, "KAMRO_CLIENT_ID", "0"},
    {AndroidSenderId, "KAMRO_ANDROID_SENDER_ID", "100000000001"},
    {IosSenderId, "KAMRO_IOS_SENDER_ID", "KAMRO00001"},
    {AnalyticsUrl, "KAMRO_ANALYTICS_URL"},
    {AnalyticsTrackerId, "KAMRO_ANALYTICS_TRACKER_ID", "UA-00000000-1"},
    {MixpanelUrl, "KAMRO_MIXPANEL_URL"},
    {MixpanelToken, "KAMRO_MIXPANEL_TOKEN"},
    {AnalyticsExcludedIds, "KAMRO_ANALYTICS_EXCLUDED_IDS"},
    {GoogleAccountsUrl, "KAMRO_GOOGLE_ACCOUNTS_URL", "https://accounts.google.com/", {}, root},
    {GoogleApiUrl, "KAMRO_GOOGLE_API_URL", "https://www.googleapis.com/", {}, root},
    {GoogleClientId, "KAMRO_GOOGLE_CLIENT_ID"},
    {GoogleSecret, "KAMRO_GOOGLE_SECRET"},
    {GoogleRedirectUrl, "KAMRO_GOOGLE_REDIRECT_URL", "Google/ChckUser", SiteUrl},
    {FacebookUrl, "KAMRO_FACEBOOK_URL", "https://www.facebook.com/", {}, root},
    {FacebookGraphUrl, "KAMRO_FACEBOOK_GRAPH_URL", "https://graph.facebook.com/", {}, root},
    {FacebookAppId, "KAMRO_FACEBOOK_APP_ID"},
    {FacebookAppToken, "KAMRO_FACEBOOK_APP_TOKEN"},
    {FacebookRedirectUrl, "KAMRO_FACEBOOK_REDIRECT_URL", "Google/ChckUser", SiteUrl},
};

// The table needs a row for each Setting, because a failed search would dereference the end of the
// array.
const Entry &entryOf(Setting which)
{
    return *std::ranges::find(entries, which, &Entry::setting);
}

} // namespace

QString setting(Setting which)
{
    const Entry &entry = entryOf(which);
    QString value = qEnvironmentVariable(entry.variable);
    // A variable that is set but empty counts as not given. With no variables set, TeamPictureUrl
    // asks for ContentUrl, which asks for ServiceUrl, and the path of the picture is added to
    // that. The chain of bases must not form a loop, or this would never return.
    if (value.isEmpty())
        value = (entry.base ? setting(*entry.base) : QString()) + entry.fallback;
    // An empty root stays empty, so that it can still be told from an address; a lone "/" would
    // hide that.
    if (entry.isRoot && !value.isEmpty() && !value.endsWith('/'))
        value += '/';
    return value;
}

int numericSetting(Setting which)
{
    // toInt() gives 0 for text that is no number or does not fit, so "15s" and "-5" both make
    // WallRefreshMs 15000. The fallback is read straight from the row, without any base.
    const int value = setting(which).toInt();
    return value > 0 ? value : QByteArray(entryOf(which).fallback).toInt();
}

} // namespace platform
