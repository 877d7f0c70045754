/*
 * Maps the service's row to a user whose id and name come from renamed keys, while the avatar is
 * computed from the row by extractAvatar.
 */
#pragma once

#include "model/vo/BaseVO.h"

#include <QJsonObject>

// One user, as the service describes them.
class UserVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_REMOTE_NAME(id, "ClientId")
    KIT_WIRE_FIELD("FullName", QString, name, setName)
    KIT_FIELD(int, role, setRole, 1)
    KIT_FIELD(bool, male, setMale, true)
    KIT_FIELD(QString, avatar, setAvatar)
    KIT_INITIALIZER(avatar, extractAvatar)
    KIT_FIELD(QString, clientUniqueKey, setClientUniqueKey)
    KIT_FIELD(double, status, setStatus) // a UserSpaceStatus

public:
    // Needs the raw row, because the address combines two of its values.
    Q_INVOKABLE QString extractAvatar(const QJsonObject &row) const;
    void copyProperties(const BaseVO &other) override;
};
