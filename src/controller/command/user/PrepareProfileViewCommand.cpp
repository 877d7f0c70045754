/*
 * Copies the stored full name and avatar into the profile's state and completes with it.
 */
#include "controller/command/user/PrepareProfileViewCommand.h"

#include "model/model/ApplicationModel.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"

void PrepareProfileViewCommand::execute()
{
    const auto profile = data().object<ProfileViewVO>();
    const LoginInfoVO &user = *ApplicationModel::instance().userInfo();

    // Clearing comes first, so that it cannot undo the values set below.
    profile->clearViewState();
    profile->setUserName(user.kamroFullName());
    profile->setUserAvatar(user.kamroAvatar());
    onComplete(profile);
}
