#pragma once

#include <QMap>
#include <QTemporaryDir>

// An empty home folder for the real Linux device. Make it first; it puts the environment back when it goes.
class ScratchDesktop
{
public:
    ScratchDesktop();
    ~ScratchDesktop();

    void set(const QByteArray &variable, const QString &value);
    QString path(const QString &name) const { return m_home.filePath(name); }
    void write(const QString &name, const QByteArray &content) const;

private:
    QTemporaryDir m_home;
    QMap<QByteArray, QByteArray> m_replaced;
};

namespace test {

// Cuts the process off from the session bus of whoever runs the tests.
void leaveUsersBus();

// A process keeps its first session bus, so a test function that needs one runs again in a process of its
// own: this is true there, and false in the first process, which only takes over the verdict.
[[nodiscard]] bool isOnPrivateBus(const QObject *testObject);

// Likewise on an X display of its own, where Qt opens files and addresses as on a real desktop.
[[nodiscard]] bool isOnDisplay(const QObject *testObject);
// Whether this is the process that isOnDisplay() started.
bool hasOwnDisplay();

// Likewise typing through the real IBus daemon and its Hangul engine, on a display and a bus of its own, as
// Korean is typed on a desktop. The engine starts in Latin mode, which its Hangul key leaves.
[[nodiscard]] bool isOnHangulKeyboard(const QObject *testObject);
// Whether this is the process that isOnHangulKeyboard() started, whose input method is the real one.
bool hasOwnInputMethod();

} // namespace test
