/*
 * Both reports pass through mayReport, which starts the shared analytics session when needed and
 * then decides whether this report is sent.
 */
#include "controller/utils/ga/GAUtil.h"

#include "controller/utils/AnalyticsUser.h"
#include "kit/Loose.h"
#include "platform/IAnalytics.h"
#include "platform/Settings.h"

using platform::IGoogleAnalytics;

namespace {

struct Session : platform::Service<Session>
{
    bool isStarted = false;
};

// The session starts with the first report, even one that is not sent.
bool mayReport(const QString &subject)
{
    Session &session = Session::instance();
    // Where analytics is not supported the flag stays false, so nothing is sent and the next
    // report checks again.
    if (!session.isStarted && IGoogleAnalytics::instance().isSupported()) {
        IGoogleAnalytics::instance().startSession(platform::setting(platform::Setting::AnalyticsTrackerId));
        session.isStarted = true;
    }
    return session.isStarted && !subject.isEmpty() && !AnalyticsUser::isExcluded();
}

} // namespace

void GAUtil::visitView(const QString &name)
{
    if (mayReport(name))
        IGoogleAnalytics::instance().sendScreenView(name);
}

void GAUtil::visitRoom(const QString &roomId)
{
    // The id travels as the event's numeric value, so the text "42" is sent as 42.
    if (mayReport(roomId))
        IGoogleAnalytics::instance().sendEvent("visit", "room", kit::toNumber(roomId));
}
