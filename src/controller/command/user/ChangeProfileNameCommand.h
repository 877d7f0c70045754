#pragma once

#include "controller/command/RemoteCommand.h"

// Gives the signed-in user the name in its data, an IChangeProfileNameObject.
class ChangeProfileNameCommand : public RemoteCommand
{
protected:
    void execute() override;

private:
    void onNameChanged();

    QString m_name;
};
