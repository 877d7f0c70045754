#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/Field.h"

#include <QUrl>

class BusyHold;

// Whether the busy spinner covers the application: while any request's hold on it is up and has not yet
// hidden by itself, as each does 20 s after it was raised, should its request never end.
class AppSpinnerUtil : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(AppSpinnerUtil)
    // The picture that turns; without its file the spinner never shows.
    KIT_FIELD(QUrl, applicationActivityIndicator, setApplicationActivityIndicator)
    KIT_FIELD(bool, isShown, setIsShown)

public:
    void init();
    // At a log-out, which calls off the commands that would have lowered them.
    void lowerAll();
    // A screen has shown: the holds kept up through the change of screen go down.
    void lowerKeptUntilShown();

private:
    friend class BusyHold;

    AppSpinnerUtil() = default;

    void add(BusyHold &hold);
    void remove(BusyHold &hold);
    // Shows the spinner, and marks the application as busy, as the holds say.
    void follow();

    QList<BusyHold *> m_holds; // those that are up
};
