#pragma once

#include "platform/IRuntime.h"

#include <QPointer>

class QWindow;

namespace platform {

// Plays the phone's runtime in a window: minimised is the background, and several inputs are the back key.
class LinuxRuntime : public IRuntime
{
public:
    LinuxRuntime();

    static LinuxRuntime &instance() { return static_cast<LinuxRuntime &>(IRuntime::instance()); }

    Capabilities capabilities() const override;
    QVariantMap launchParameters() const override { return m_parameters; }
    QUrl mainFileUrl() const override;
    QString applicationVersion() const override;
    QSize stageSize() const override;

    bool openUrl(const QUrl &url) override;
    void setClipboardText(const QString &text) override;
    void moveToBackground() override;
    void quit() override;

    void setLaunchParameters(const QVariantMap &parameters) { m_parameters = parameters; }
    void attach(QWindow *window);
    QWindow *window() const;
    void bringToFront();
    // While something of the phone's own covers the application, it takes the back key. Empty to give it
    // back.
    void interceptBackKey(std::function<void()> handler) { m_backKeyHandler = std::move(handler); }

    // Until launch(), the last link is kept for the first invoke event. The link may be empty.
    void invoke(const QString &link);
    void launch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followWindowState();
    void watchNetwork();

    Capabilities m_phone;
    QVariantMap m_parameters;
    QPointer<QWindow> m_window;
    std::function<void()> m_backKeyHandler;
    QString m_firstLink;
    bool m_isLaunched = false;
    bool m_isInBackground = false;
};

} // namespace platform
