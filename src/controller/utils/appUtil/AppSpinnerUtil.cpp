/*
 * Keeps the list of raised holds and derives two flags from it: whether the spinner shows and
 * whether the application is busy. BusyHold adds and removes itself, and its timer calls follow()
 * when its time is over.
 */
#include "controller/utils/appUtil/AppSpinnerUtil.h"

#include "controller/utils/appUtil/BusyHold.h"
#include "model/model/ApplicationModel.h"
#include "platform/IRuntime.h"

#include <QFile>

void AppSpinnerUtil::init()
{
    const QUrl file = platform::IRuntime::instance().mainFileUrl().resolved(QUrl("loading1.svg"));
    if (QFile::exists(file.toLocalFile()))
        setApplicationActivityIndicator(file);
    // Holds may have been raised before the picture was known, so the flags are worked out again.
    follow();
}

void AppSpinnerUtil::lowerAll()
{
    // Loops over a copy, because lower() calls remove(), which changes m_holds.
    for (BusyHold *hold : QList(m_holds))
        hold->lower();
}

void AppSpinnerUtil::lowerKeptUntilShown()
{
    for (BusyHold *hold : QList(m_holds)) {
        if (hold->isKeptUntilShown())
            hold->lower();
    }
}

void AppSpinnerUtil::add(BusyHold &hold)
{
    // A hold that is raised again is already listed; a second entry would outlive the single
    // removeOne().
    if (!m_holds.contains(&hold))
        m_holds.append(&hold);
    follow();
}

void AppSpinnerUtil::remove(BusyHold &hold)
{
    m_holds.removeOne(&hold);
    follow();
}

void AppSpinnerUtil::follow()
{
    // A hold whose 20 s are over no longer counts here, but still keeps the application busy
    // below.
    setIsShown(!m_applicationActivityIndicator.isEmpty() && std::ranges::any_of(m_holds, &BusyHold::isShown));
    ApplicationModel::instance().setIsAppBusy(!m_holds.isEmpty());
}

#include "moc_AppSpinnerUtil.cpp"
