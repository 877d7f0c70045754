/*
 * Shows notifications through the desktop's D-Bus service and turns clicks on them back into the
 * payloads they were shown with. The desktop picks the id of a notification and sends it in its
 * reply, so the payload and tag are stored under that id only once the reply is in. From then on a
 * click or a close takes the entry out again. The badge is a broadcast of its own and uses none of
 * this state.
 */
#include "platform/linux/DesktopNotifier.h"

#include "platform/linux/Installation.h"

#include <QDBusMessage>
#include <QDBusPendingReply>

namespace platform {

namespace {

constexpr char SERVICE[] = "org.freedesktop.Notifications"; // and its interface
constexpr char PATH[] = "/org/freedesktop/Notifications";
constexpr int DEFAULT_TIMEOUT = -1;

} // namespace

DesktopNotifier::DesktopNotifier()
{
    // Both signals carry a second argument, which the slots leave out, as Qt allows. A click needs
    // no look at the action's name, since "default" is the only one that show() offers.
    m_bus.connect(SERVICE, PATH, SERVICE, "ActionInvoked", this, SLOT(onActionInvoked(uint)));
    m_bus.connect(SERVICE, PATH, SERVICE, "NotificationClosed", this, SLOT(onClosed(uint)));
}

void DesktopNotifier::show(const QString &title, const QString &text, const QJsonObject &payload,
                           std::optional<qint32> tag)
{
    if (!m_bus.isConnected())
        return;

    // The desktop reads markup in the text, but not in the title.
    const QString name = Installation::NAME;
    QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Notify");
    message.setArguments(
        {"Kamro", idOf(tag), name, title, text.toHtmlEscaped(), QStringList{"default", "Open"},
         QVariantMap{{"desktop-entry", name}, {"category", "im.received"}}, DEFAULT_TIMEOUT});

    // The call does not block. The watcher carries payload and tag until the reply, and as a child
    // of this object it goes with it. A failed call stores nothing, and a replacement comes back
    // under the same id, so its payload overwrites the old one.
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, payload, tag] {
        call->deleteLater();
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid())
            m_shown.insert(reply.value(), {payload, tag});
    });
}

void DesktopNotifier::setBadge(int number)
{
    QDBusMessage message =
        QDBusMessage::createSignal("/com/kamro/LauncherEntry", "com.canonical.Unity.LauncherEntry", "Update");
    // The launcher interface expects a 64-bit count. Zero is sent too, with the count hidden,
    // which clears an earlier badge.
    message.setArguments({QString("application://%1.desktop").arg(Installation::NAME),
                          QVariantMap{{"count", qint64(number)}, {"count-visible", number > 0}}});
    m_bus.send(message);
}

void DesktopNotifier::onActionInvoked(uint id)
{
    // The desktop tells every application of every click.
    if (m_shown.contains(id))
        emit clicked(m_shown.take(id).payload);
}

void DesktopNotifier::onClosed(uint id)
{
    m_shown.remove(id);
}

uint DesktopNotifier::idOf(std::optional<qint32> tag) const
{
    // Entries without a tag would match an empty tag, so the tag itself is tested as well. With
    // tag 7 showing under id 42 this gives 42. The 0 given otherwise asks Notify for a new
    // notification.
    const auto shown = std::ranges::find(m_shown, tag, &Shown::tag);
    return tag && shown != m_shown.end() ? shown.key() : 0;
}

} // namespace platform

#include "moc_DesktopNotifier.cpp"
