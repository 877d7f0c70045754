#pragma once

#include "controller/command/RemoteCommand.h"

// Loads the room that has the key of an IGetRoomByIdObject, and completes with it.
class GetRoomByIdCommand : public RemoteCommand
{
protected:
    void execute() override;
};
