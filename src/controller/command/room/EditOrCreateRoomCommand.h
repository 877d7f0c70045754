#pragma once

#include "controller/command/RemoteCommand.h"

// Saves the room of an IUpdateRoomObject, as a new one if it has no id yet.
class EditOrCreateRoomCommand : public RemoteCommand
{
protected:
    void execute() override;
};
