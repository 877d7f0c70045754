#pragma once

#include "controller/command/RemoteCommand.h"

// Joins the room that has the code of an IJoinRoomObject, and hands that object on with the room's key.
class JoinRoomCommand : public RemoteCommand
{
protected:
    void execute() override;
};
