#pragma once

#include "model/vo/BaseVO.h"

#include <QStringList>

// One contact of the phone's address book.
class InviteUsersVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(double, contactId, setContactId)
    KIT_WIRE_FIELD("compositename", QString, compositeName, setCompositeName)
    KIT_WIRE_FIELD("photoUrl", QString, avatar, setAvatar)
    KIT_FIELD(QString, email, setEmail) // the one that an invitation goes to
    KIT_FIELD(double, photoId, setPhotoId, kit::UNSET)
    KIT_FIELD(QStringList, emails, setEmails)
    KIT_TRANSIENT_FIELD(bool, isSelected, setIsSelected)
};
