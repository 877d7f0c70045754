/*
 * Turns analytics calls into HTTP posts, as forms for one service and as JSON for the other. Both
 * go through post(), which drops a report when its address is not set. startSession() has to come
 * before the first hit, as it fills in the fields that every hit repeats, the tracker and client
 * ids among them.
 */
#include "platform/linux/LinuxAnalytics.h"

#include "platform/IRuntime.h"
#include "platform/Settings.h"
#include "platform/linux/Installation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace platform {

namespace {

void post(Setting address, const QByteArray &contentType, const QByteArray &body, QObject *context)
{
    // The reporting object is handed on as the context of the request.
    if (const QString url = setting(address); !url.isEmpty())
        HttpLoader::fetch(HttpRequest::post(QUrl(url), contentType, body), context);
}

} // namespace

bool LinuxGoogleAnalytics::isSupported() const
{
    return !setting(Setting::AnalyticsUrl).isEmpty();
}

void LinuxGoogleAnalytics::startSession(const QString &trackerId)
{
    m_tracker = {{"v", "1"},
                 {"tid", trackerId},
                 {"cid", Installation::randomId("analytics")},
                 {"an", "Kamro"},
                 {"av", IRuntime::instance().applicationVersion()}};
    // Marks the next hit, whatever its kind, as the start of the session.
    m_isNewSession = true;
}

void LinuxGoogleAnalytics::sendScreenView(const QString &name)
{
    send({{"t", "screenview"}, {"cd", name}});
}

void LinuxGoogleAnalytics::sendEvent(const QString &category, const QString &action, double value)
{
    UrlVariables hit{{"t", "event"}, {"ec", category}, {"ea", action}};
    // An event without a usable number, such as NaN, goes out without a value. Others are rounded
    // to whole numbers: 2.6 is sent as "3".
    if (std::isfinite(value))
        hit.emplaceBack("ev", QString::number(value, 'f', 0));
    send(hit);
}

void LinuxGoogleAnalytics::send(const UrlVariables &hit)
{
    UrlVariables form = m_tracker + hit;
    // Reading the flag also clears it, so one hit per startSession() carries the mark.
    if (std::exchange(m_isNewSession, false))
        form.emplaceBack("sc", "start");
    post(Setting::AnalyticsUrl, "application/x-www-form-urlencoded", encodeVariables(form), this);
}

void LinuxMixpanel::track(const QString &event)
{
    const QJsonObject properties{{"token", m_token},
                                 {"distinct_id", m_distinctId},
                                 {"time", IClock::instance().now().toSecsSinceEpoch()}};
    // The body is an array, here with a single event. Its time is in whole seconds since 1970.
    const QJsonArray events{QJsonObject{{"event", event}, {"properties", properties}}};
    post(Setting::MixpanelUrl, "application/json", QJsonDocument(events).toJson(QJsonDocument::Compact),
         this);
}

} // namespace platform
