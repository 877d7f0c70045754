#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/BaseVO.h"

namespace CredentialType {
inline const QString DEFAULT = "default";
inline const QString GOOGLE = "google";
inline const QString FACEBOOK = "facebook";
} // namespace CredentialType

// How the user signs in: by e-mail and password, or with a social account.
class CredentialsVO : public kit::BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_WIRE_FIELD("login", QString, email, setEmail)
    KIT_FIELD(QString, password, setPassword)
    KIT_FIELD(QString, id, setId)
    KIT_FIELD(QString, accessToken, setAccessToken)
    KIT_FIELD(QString, picture, setPicture)
    KIT_FIELD(QString, name, setName)
    KIT_WIRE_FIELD("type", QString, credentialsType, setCredentialsType)
    KIT_DEFAULT(credentialsType, "default")

public:
    // The letter by which the service knows a social provider.
    QString shortType() const
    {
        if (m_credentialsType == CredentialType::FACEBOOK)
            return "F";
        return m_credentialsType == CredentialType::GOOGLE ? "G" : "";
    }

    bool isSocial() const { return !shortType().isEmpty(); }
    bool isFirstLogin() const { return m_email.isEmpty() && m_accessToken.isEmpty(); }
};
