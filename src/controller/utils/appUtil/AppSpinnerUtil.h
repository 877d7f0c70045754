#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/Field.h"
#include "platform/Timer.h"

#include <QUrl>

// Whether the busy spinner covers the application. It hides by itself, should a command never end.
class AppSpinnerUtil : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(AppSpinnerUtil)
    // The picture that turns; without its file the spinner never shows.
    KIT_FIELD(QUrl, applicationActivityIndicator, setApplicationActivityIndicator)
    KIT_FIELD(bool, isShown, setIsShown)

public:
    void init();
    void showApplicationSpinner();
    void hideApplicationSpinner();

private:
    AppSpinnerUtil() = default;

    platform::Timer m_safetyTimer;
};
