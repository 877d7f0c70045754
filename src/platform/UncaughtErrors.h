#pragma once

#include "platform/Context.h"

#include <QObject>

namespace platform {

// The one guard that keeps exceptions out of Qt's event loop.
class UncaughtErrors : public QObject, public Service<UncaughtErrors>
{
    Q_OBJECT

public:
    // Runs `work`. Answers false, after announcing the error, when it throws.
    static bool guard(const std::function<void()> &work);

signals:
    void caught(const QString &errorId, const QString &message);
};

} // namespace platform
