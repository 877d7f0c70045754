/*
 * Sends events for the current user, after telling Mixpanel who that is whenever the client id has
 * changed.
 */
#include "controller/utils/mixpanel/MixpanelUtil.h"

#include "controller/utils/AnalyticsUser.h"
#include "platform/IAnalytics.h"
#include "platform/Settings.h"

namespace {

struct Client : platform::Service<Client>
{
    Client() { mixpanel.setProjectToken(platform::setting(platform::Setting::MixpanelToken)); }

    platform::IMixpanel &mixpanel = platform::IMixpanel::instance();
    QString identifiedAs;
};

} // namespace

void MixpanelUtil::track(const QString &event)
{
    if (AnalyticsUser::isExcluded())
        return;

    Client &client = Client::instance();
    const QString clientId = AnalyticsUser::clientId();
    // The exchange stores the new id and returns the previous one. For events by users A, A and B,
    // identify runs before the first and the third.
    if (std::exchange(client.identifiedAs, clientId) != clientId)
        client.mixpanel.identify(clientId);
    client.mixpanel.track(event);
}
