#pragma once

#include "controller/command/RemoteCommand.h"

// Reports the text in its data to the server's error log, if a user is signed in and the device is online.
class LogToServerCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
