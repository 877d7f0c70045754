/*
 * Sends the new name and changes the stored user only once the service has accepted it, so a
 * failed call leaves the old name in place.
 */
#include "controller/command/user/ChangeProfileNameCommand.h"

#include "controller/command/interfaces/IChangeProfileNameObject.h"
#include "model/model/ApplicationModel.h"

void ChangeProfileNameCommand::execute()
{
    RemoteCommand::execute();
    // Kept so that the name stored later is the one sent.
    m_name = data().object<IChangeProfileNameObject>()->userName();
    service().editPersonal(m_name, handler([this] { onNameChanged(); }),
                           failWith("Command.profileSettingsServerFault"));
}

void ChangeProfileNameCommand::onNameChanged()
{
    LoginInfoVO &user = *ApplicationModel::instance().userInfo();
    user.setKamroFullName(m_name);
    user.persist();
    onComplete();
}
