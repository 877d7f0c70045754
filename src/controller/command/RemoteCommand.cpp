#include "controller/command/RemoteCommand.h"

#include "controller/command/interfaces/ISilentControlObject.h"

bool RemoteCommand::isSilent() const
{
    const auto control = data().object<ISilentControlObject>();
    return control && control->isSilent();
}

void RemoteCommand::execute()
{
    if (!isSilent())
        m_busy.raise();
}

bool RemoteCommand::preComplete(const kit::Result &)
{
    if (isCompleteSilent())
        m_busy.lowerOnceShown();
    else
        m_busy.lower();
    return true;
}

bool RemoteCommand::preFault(const kit::Result &)
{
    m_busy.lower();
    return true;
}
