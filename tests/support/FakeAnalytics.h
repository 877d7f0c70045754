/*
 * Records analytics calls instead of sending them: each call appends to a public list in call
 * order, so a test can compare a whole list at once.
 */
#pragma once

#include "platform/IAnalytics.h"

#include <QStringList>

class FakeGoogleAnalytics : public platform::IGoogleAnalytics
{
public:
    bool isSupported() const override { return supported; }
    void startSession(const QString &trackerId) override { sessions << trackerId; }
    void sendScreenView(const QString &name) override { screenViews << name; }
    void sendEvent(const QString &category, const QString &action, double value) override
    {
        // The two strings are placed in one pass, then the number takes %3 in its shortest form,
        // so a value of 7.0 ends as "7" and not "7.000000".
        events << QString("%1/%2/%3").arg(category, action).arg(value);
    }

    bool supported = true;
    QStringList sessions;
    QStringList screenViews;
    QStringList events; // "visit/room/7"
};

class FakeMixpanel : public platform::IMixpanel
{
public:
    void setProjectToken(const QString &token) override { projectTokens << token; }
    void identify(const QString &distinctId) override { identified << distinctId; }
    void track(const QString &event) override { events << event; }

    QStringList projectTokens;
    QStringList identified;
    QStringList events;
};
