#include "controller/helper/CalloutHelper.h"

void CalloutHelper::openCallout(QObject *callout)
{
    closeCallout();
    m_currentCallout = callout;
    // A callout goes with its screen, and must not swallow the next screen's back key.
    connect(callout, &QObject::destroyed, this, &CalloutHelper::closeCallout);
    emit currentCalloutChanged();
}

void CalloutHelper::closeCallout()
{
    if (!m_currentCallout)
        return;
    std::exchange(m_currentCallout, nullptr)->disconnect(this);
    emit currentCalloutChanged();
}

#include "moc_CalloutHelper.cpp"
