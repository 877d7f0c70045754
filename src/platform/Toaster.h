#pragma once

#include "platform/Context.h"

#include <QObject>

namespace platform {

// Where a device without toasts of its own hands them to the application's window.
class Toaster : public QObject, public Service<Toaster>
{
    Q_OBJECT

signals:
    void toastRequested(const QString &text);
};

} // namespace platform
