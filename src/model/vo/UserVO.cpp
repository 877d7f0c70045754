/*
 * Builds a user's picture address from the service's row and copies fields between users.
 */
#include "model/vo/UserVO.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "kit/reflections/TransformerUtil.h"

QString UserVO::extractAvatar(const QJsonObject &row) const
{
    return LaunchParams::contentLink("/Content/Users/{0}/Images/{1}",
                                     {kit::toText(row["ClientUniqueKey"]), kit::toText(row["MainPic"])});
}

void UserVO::copyProperties(const BaseVO &other)
{
    // Writes into the existing object, so everyone who holds this user sees the new values.
    kit::TransformerUtil::copyFields(*this, other);
}

#include "moc_UserVO.cpp"
