#pragma once

#include <QJsonObject>

#include <memory>

class InvokeDataVO;

// One platform's form of a push payload.
class INotification
{
public:
    // Null for a payload of any other form.
    virtual std::shared_ptr<InvokeDataVO> getInvokeData(const QJsonObject &payload) const = 0;
    // Posts the push again, as a notification of the device's own.
    virtual void sendLocalNotification(const QJsonObject &payload, const QString &pushId) const = 0;

protected:
    ~INotification() = default;
};
