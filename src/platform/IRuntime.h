#pragma once

#include "platform/Context.h"

#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

namespace platform {

// What the phone says about itself.
struct Capabilities
{
    QString manufacturer; // holds "Android" or "iOS"
    QString version;      // the runtime's platform and version; holds "AND" on Android
    QString os;
    QString cpuArchitecture;
    bool isDebugger = false;
    double screenDpi = 160;
    QSize screenResolution;

    bool isAndroid() const { return manufacturer.contains("Android"); }
    bool isIos() const { return manufacturer.contains("iOS"); }
    bool isX86() const { return cpuArchitecture == "x86"; }
    bool isSimulator() const { return isDebugger && isX86(); }
};

// The application's standing with the phone: how it was launched, whether it is in front, and leaving it.
class IRuntime : public QObject, public Service<IRuntime>
{
    Q_OBJECT

public:
    virtual Capabilities capabilities() const = 0;
    virtual QVariantMap launchParameters() const = 0;
    virtual QUrl mainFileUrl() const = 0;
    virtual QString applicationVersion() const = 0;
    // The area that the application draws in, in pixels; empty until there is one.
    virtual QSize stageSize() const = 0;

    // Hands an address to the browser, or to the application that claims its scheme.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual void moveToBackground() = 0;
    virtual void quit() = 0;

signals:
    // A launch, or another launch while running. The reason is "standard", "openUrl" or "notification".
    void invoked(const QString &reason, const QStringList &arguments);
    void activated();
    void deactivated();
    void networkChanged();
    void backKeyPressed();
};

inline Capabilities capabilities()
{
    return IRuntime::instance().capabilities();
}

} // namespace platform
