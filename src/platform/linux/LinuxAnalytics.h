#pragma once

#include "platform/HttpLoader.h"
#include "platform/IAnalytics.h"

namespace platform {

// Posts each report as a form to KAMRO_ANALYTICS_URL. Not supported while that is unset.
class LinuxGoogleAnalytics : public QObject, public IGoogleAnalytics
{
public:
    bool isSupported() const override;
    void startSession(const QString &trackerId) override;
    void sendScreenView(const QString &name) override;
    void sendEvent(const QString &category, const QString &action, double value) override;

private:
    void send(const UrlVariables &hit);

    UrlVariables m_tracker; // what every report carries
    bool m_isNewSession = false;
};

// Posts each event as JSON to KAMRO_MIXPANEL_URL, and nothing while that is unset.
class LinuxMixpanel : public QObject, public IMixpanel
{
public:
    void setProjectToken(const QString &token) override { m_token = token; }
    void identify(const QString &distinctId) override { m_distinctId = distinctId; }
    void track(const QString &event) override;

private:
    QString m_token;
    QString m_distinctId;
};

} // namespace platform
