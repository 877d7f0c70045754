/*
 * Translates what happens to a desktop window into the signals of a phone's runtime. attach()
 * hooks in: from then on eventFilter() turns back inputs into the back key, and
 * followWindowState() turns minimising and restoring into deactivated() and activated(). Links
 * come through invoke(), which holds them until the step queued by launch() has run, and emits
 * them from then on. The window is held by a QPointer, so methods check it and do without once it
 * is gone.
 */
#include "platform/linux/LinuxRuntime.h"

#include "platform/IClock.h"
#include "platform/Settings.h"
#include "platform/UncaughtErrors.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QNetworkInformation>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {

constexpr double BASE_DPI = 160;
constexpr auto NETWORK_WATCH_DELAY = 1s; // its back end is slow to load, and the first frame comes first

// Presses, releases and double clicks all count, so that the filter can keep the whole input from
// the window and not just its first half.
bool isBackInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        // Alt has to be the only modifier: Alt+Shift+Left is not a back input.
        return key.key() == Qt::Key_Back || (key.key() == Qt::Key_Left && key.modifiers() == Qt::AltModifier);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent &>(event).button() == Qt::BackButton;
    default:
        return false;
    }
}

// The repeats of a held key are not fresh, so holding Alt+Left goes back once.
bool isFreshPress(const QEvent &event)
{
    return event.type() == QEvent::MouseButtonPress
           || (event.type() == QEvent::KeyPress && !static_cast<const QKeyEvent &>(event).isAutoRepeat());
}

} // namespace

LinuxRuntime::LinuxRuntime()
{
    // Whatever is not "ios", in upper or lower case, plays Android, an empty setting included.
    const bool isIos = setting(Setting::Device).compare("ios", Qt::CaseInsensitive) == 0;
    m_phone = {.manufacturer = isIos ? "Kamro iOS" : "Kamro Android",
               .version = QString(isIos ? "IOS " : "AND ") + QString(qVersion()).replace('.', ','),
               .os = QSysInfo::prettyProductName(),
               .cpuArchitecture = QSysInfo::currentCpuArchitecture()};
}

Capabilities LinuxRuntime::capabilities() const
{
    Capabilities phone = m_phone;
    // A pixel ratio of 2 gives 160 * 2 = 320. While there is no window, the application's own
    // ratio stands in.
    phone.screenDpi = BASE_DPI * (m_window ? m_window->devicePixelRatio() : qApp->devicePixelRatio());
    phone.screenResolution = stageSize();
    return phone;
}

QUrl LinuxRuntime::mainFileUrl() const
{
    return QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
}

QString LinuxRuntime::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

QSize LinuxRuntime::stageSize() const
{
    // Qt gives the window's size in device-independent pixels, and the stage is in real ones: 400
    // x 800 at a ratio of 2 is 800 x 1600.
    return m_window ? m_window->size() * m_window->devicePixelRatio() : QSize(0, 0);
}

bool LinuxRuntime::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void LinuxRuntime::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void LinuxRuntime::moveToBackground()
{
    // This only asks for the state. deactivated() follows from windowStateChanged, once the window
    // is really minimised.
    if (m_window)
        m_window->setWindowStates(m_window->windowStates() | Qt::WindowMinimized);
}

void LinuxRuntime::quit()
{
    // Quitting closes the window, whose event may still be on its way.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void LinuxRuntime::attach(QWindow *window)
{
    m_window = window;
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &LinuxRuntime::followWindowState);
}

QWindow *LinuxRuntime::window() const
{
    return m_window;
}

void LinuxRuntime::bringToFront()
{
    if (!m_window)
        return;
    // Takes off the minimised flag alone, so that a maximised window comes back maximised.
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->requestActivate();
}

void LinuxRuntime::invoke(const QString &link)
{
    // After the launch an empty link is a "standard" invocation without arguments. Before it, an
    // empty link is ignored and does not wipe out one that is already kept.
    if (m_isLaunched) {
        const QStringList arguments = link.isEmpty() ? QStringList() : QStringList{link};
        UncaughtErrors::guard([&] { emit invoked(link.isEmpty() ? "standard" : "openUrl", arguments); });
    } else if (!link.isEmpty()) {
        m_firstLink = link;
    }
}

void LinuxRuntime::launch()
{
    // Queued behind the push token, which the routing of the first screen sends on if it is there.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Has to be set first, or invoke() would keep the link once more instead of emitting
            // it.
            m_isLaunched = true;
            invoke(std::exchange(m_firstLink, {}));
        },
        Qt::QueuedConnection);
    callLater(NETWORK_WATCH_DELAY, this, [this] { watchNetwork(); });
}

bool LinuxRuntime::eventFilter(QObject *, QEvent *event)
{
    const bool isPress = isFreshPress(*event);
    // Some window managers ignore a request to minimise, and do not say so.
    if (isPress && m_isInBackground)
        bringToFront();

    if (!isBackInput(*event))
        return false;
    // The handler is copied, because it may replace m_backKeyHandler while it runs, as the media
    // picker does when a cancelled pick gives the back key back.
    if (const auto handler = m_backKeyHandler; isPress && handler)
        handler();
    else if (isPress)
        UncaughtErrors::guard([this] { emit backKeyPressed(); });
    // Releases and key repeats end here too, though they trigger nothing.
    return true;
}

void LinuxRuntime::followWindowState()
{
    const bool isMinimized = m_window->windowStates().testFlag(Qt::WindowMinimized);
    // The state also changes when the window is maximised, for example. Comparing with the former
    // value lets only a real step into or out of the background raise a signal.
    if (std::exchange(m_isInBackground, isMinimized) != isMinimized)
        UncaughtErrors::guard([&] { emit isMinimized ? deactivated() : activated(); });
}

void LinuxRuntime::watchNetwork()
{
    // Without a back end that knows reachability there is nothing to listen to, and
    // networkChanged() is not raised.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            [this] { UncaughtErrors::guard([this] { emit networkChanged(); }); });
}

} // namespace platform
