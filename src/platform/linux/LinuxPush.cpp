/*
 * Turns payloads from a PushConnection, and local notifications from timers, into signals and
 * desktop notifications. registerForPush() announces the token and, where a push URL is set, opens
 * the connection whose payloads go to receive(). There m_isInForeground decides: in the foreground
 * the payload is only handed over, in the background its text is shown as well. Clicks come back
 * through the one notifier that notifier() makes.
 */
#include "platform/linux/LinuxPush.h"

#include "platform/Settings.h"
#include "platform/UncaughtErrors.h"
#include "platform/linux/DesktopNotifier.h"
#include "platform/linux/Installation.h"
#include "platform/linux/LinuxRuntime.h"
#include "platform/linux/PushConnection.h"

#include <QJsonDocument>

namespace platform {

namespace {

// "<abcd1234 ef567890 ...>"
QString inIosForm(const QString &token)
{
    // The last group may be shorter: "abcd1234ef" becomes "<abcd1234 ef>".
    constexpr int groupSize = 8;
    QStringList groups;
    for (qsizetype start = 0; start < token.size(); start += groupSize)
        groups << token.mid(start, groupSize);
    return '<' + groups.join(' ') + '>';
}

} // namespace

LinuxPush::LinuxPush()
    : m_isIos(capabilities().isIos())
{}

// Defined here, where PushConnection and DesktopNotifier are complete types, which unique_ptr
// needs to delete them.
LinuxPush::~LinuxPush() = default;

// The service knows the device by its token alone, so the sender id has no use here.
void LinuxPush::registerForPush(const QString &)
{
    const QString token = Installation::randomId("push");
    // Queued, so that the token arrives after this call has returned. It is announced even when
    // there is no URL to connect to.
    QMetaObject::invokeMethod(
        this,
        [this, token] {
            UncaughtErrors::guard([&] { emit tokenReceived(m_isIos ? inIosForm(token) : token); });
        },
        Qt::QueuedConnection);

    const QString url = setting(Setting::PushUrl);
    if (url.isEmpty())
        return;
    // Registering again replaces the connection and destroys the former one.
    m_connection = std::make_unique<PushConnection>(
        QUrl(url), QJsonObject{{"token", token}, {"platform", m_isIos ? "ios" : "android"}});
    connect(m_connection.get(), &PushConnection::received, this,
            [this](const QJsonObject &payload) { UncaughtErrors::guard([&] { receive(payload); }); });
}

void LinuxPush::sendLocalNotification(const LocalNotification &notification)
{
    // iOS carries the parameters as plain text under "userInfo". For Android they are JSON whose
    // fields become the payload, and text that is no JSON object gives an empty one.
    const QJsonObject payload = m_isIos ? QJsonObject{{"userInfo", notification.parameters}}
                                        : QJsonDocument::fromJson(notification.parameters.toUtf8()).object();
    // A time already past is shown without delay: 30 seconds ago gives -30 s, which is raised to
    // 0.
    const auto delay = QDateTime::fromSecsSinceEpoch(notification.fireTime) - IClock::instance().now();
    m_scheduled[notification.id].start(std::max(delay, 0ms), [this, notification, payload] {
        m_scheduled.erase(notification.id);
        notifier().show(notification.title, notification.message, payload, notification.id);
    });
}

void LinuxPush::setBadgeNumber(int number)
{
    notifier().setBadge(number);
}

void LinuxPush::receive(const QJsonObject &payload)
{
    if (m_isInForeground) {
        emit receivedInForeground(payload);
        return;
    }

    const QString text = (m_isIos ? payload["aps"]["alert"] : payload["contentText"]).toString();
    // A push without text shows nothing, but is still handed over below.
    if (!text.isEmpty())
        notifier().show(payload["contentTitle"].toString("Kamro"), text, payload);
    emit receivedInBackground(payload);
}

DesktopNotifier &LinuxPush::notifier()
{
    // The click is connected only here, so other methods must ask notifier() and not use
    // m_notifier, which is null until the first call.
    if (!m_notifier) {
        m_notifier = std::make_unique<DesktopNotifier>();
        connect(m_notifier.get(), &DesktopNotifier::clicked, this, [this](const QJsonObject &payload) {
            LinuxRuntime::instance().bringToFront();
            UncaughtErrors::guard([&] { emit broughtToForeground(payload); });
        });
    }
    return *m_notifier;
}

} // namespace platform
