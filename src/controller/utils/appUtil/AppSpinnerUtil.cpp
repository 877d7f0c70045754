#include "controller/utils/appUtil/AppSpinnerUtil.h"

#include "platform/IRuntime.h"

#include <QFile>

namespace {
constexpr auto SAFETY_TIME = 20s;
}

void AppSpinnerUtil::init()
{
    const QUrl file = platform::IRuntime::instance().mainFileUrl().resolved(QUrl("loading1.svg"));
    if (QFile::exists(file.toLocalFile()))
        setApplicationActivityIndicator(file);
}

void AppSpinnerUtil::showApplicationSpinner()
{
    if (m_isShown || m_applicationActivityIndicator.isEmpty())
        return;
    m_safetyTimer.start(SAFETY_TIME, [this] { hideApplicationSpinner(); });
    setIsShown(true);
}

void AppSpinnerUtil::hideApplicationSpinner()
{
    m_safetyTimer.stop();
    setIsShown(false);
}

#include "moc_AppSpinnerUtil.cpp"
