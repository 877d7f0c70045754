#pragma once

#include "platform/Context.h"

#include <QStringList>

#include <optional>

class QWindow;

namespace platform {

// The context of a real run: a Linux desktop playing the phone. Its steps are taken in the order given here.
class LinuxDevice : public Context
{
public:
    LinuxDevice();

    // Reads "PROGRAM [LINK] [--param NAME=VALUE]...". Answers an exit code when the program should end here,
    // after printing the help, the version or what is wrong with the arguments.
    [[nodiscard]] std::optional<int> parseArguments(const QStringList &arguments);
    // True when a running instance took the link and came to the front, so that this one should end.
    [[nodiscard]] bool handOverToRunningInstance();
    void attach(QWindow *window);
    // Raises the first IRuntime::invoked(), from the event loop.
    void launch();

private:
    QString m_link;
};

} // namespace platform
