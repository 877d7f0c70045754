#pragma once

#include "controller/command/RemoteCommand.h"

// Loads the room categories into an IGetCategoriesObject, in their order.
class GetRoomCategoriesCommand : public RemoteCommand
{
protected:
    void execute() override;
    // Once the categories are in.
    virtual void onCategoriesLoaded() { onComplete(); }
};
