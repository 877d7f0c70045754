#pragma once

#include "controller/helper/notification/INotification.h"

class AndroidNotificationHelper final : public INotification
{
public:
    std::shared_ptr<InvokeDataVO> getInvokeData(const QJsonObject &payload) const override;
    void sendLocalNotification(const QJsonObject &payload, const QString &pushId) const override;
};

class IosNotificationHelper final : public INotification
{
public:
    std::shared_ptr<InvokeDataVO> getInvokeData(const QJsonObject &payload) const override;
    void sendLocalNotification(const QJsonObject &payload, const QString &pushId) const override;
};
