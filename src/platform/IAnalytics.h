#pragma once

#include "platform/Context.h"

#include <QString>

namespace platform {

// The analytics extension, with its one tracker. A report that cannot be sent is dropped.
class IGoogleAnalytics : public Service<IGoogleAnalytics>
{
public:
    virtual bool isSupported() const = 0;
    virtual void startSession(const QString &trackerId) = 0;
    virtual void sendScreenView(const QString &name) = 0;
    virtual void sendEvent(const QString &category, const QString &action, double value) = 0;
};

// The product-analytics client. An event that cannot be sent is dropped.
class IMixpanel : public Service<IMixpanel>
{
public:
    virtual void setProjectToken(const QString &token) = 0;
    virtual void identify(const QString &distinctId) = 0;
    virtual void track(const QString &event) = 0;
};

} // namespace platform
