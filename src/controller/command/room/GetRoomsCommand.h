#pragma once

#include "controller/command/RemoteCommand.h"

// Loads the user's rooms and merges them into the list of an IGetRoomsObject.
class GetRoomsCommand final : public RemoteCommand
{
protected:
    bool isSilent() const override;
    void execute() override;
};
