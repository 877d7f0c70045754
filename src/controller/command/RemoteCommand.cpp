#include "controller/command/RemoteCommand.h"

#include "controller/command/interfaces/ISilentControlObject.h"
#include "model/model/ApplicationModel.h"

bool RemoteCommand::isSilent() const
{
    const auto control = data().object<ISilentControlObject>();
    return control && control->isSilent();
}

void RemoteCommand::execute()
{
    if (!isSilent())
        ApplicationModel::instance().setIsAppBusy(true);
}

bool RemoteCommand::preComplete(const kit::Result &)
{
    if (!isCompleteSilent())
        ApplicationModel::instance().setIsAppBusy(false);
    return true;
}

bool RemoteCommand::preFault(const kit::Result &)
{
    ApplicationModel::instance().setIsAppBusy(false);
    return true;
}
