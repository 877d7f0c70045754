#pragma once

#include "model/vo/RemoteResultVO.h"
#include "model/vo/login/CredentialsVO.h"

class UserVO;

// The sign-in record: who is signed in, and the client key that authorises their calls.
class LoginInfoVO : public RemoteResultVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, kamroClientId, setKamroClientId)
    KIT_FIELD(QString, kamroFirstName, setKamroFirstName)
    KIT_DEFAULT(kamroFirstName, "")
    KIT_FIELD(QString, kamroFullName, setKamroFullName)
    KIT_DEFAULT(kamroFullName, "")
    KIT_WIRE_FIELD("MainPic", QString, kamroAvatar, setKamroAvatar)
    KIT_DEFAULT(kamroAvatar, "")
    KIT_FIELD(QString, kamroSpecialKey, setKamroSpecialKey)
    KIT_FIELD(bool, refreshNotificationToken, setRefreshNotificationToken)
    KIT_INITIALIZER(refreshNotificationToken, getRefreshNotificationTokenFromSource)
    KIT_OBJECT_FIELD(CredentialsVO, credentials, setCredentials, std::make_shared<CredentialsVO>())

public:
    // The stored record, or an empty one. Records of older versions are migrated.
    static std::shared_ptr<LoginInfoVO> getFromLocal();
    // The password and the access token go to the encrypted store only; the client key too, if that store
    // lasts.
    void persist() const;

    bool isSignedIn() const { return kit::toNumber(m_kamroClientId) > 0; }
    // Whether a client id, as a row gives it, is this user's.
    bool isUser(const QJsonValue &clientId) const
    {
        return isSignedIn() && kit::toNumber(clientId) == kit::toNumber(m_kamroClientId);
    }
    std::shared_ptr<UserVO> userVO() const;

    Q_INVOKABLE bool getRefreshNotificationTokenFromSource(const QJsonObject &source) const;
};
