#pragma once

#include "controller/command/RemoteCommand.h"

class PassRemindViewVO;

// Asks the service to send the password of the address that the reminder screen holds.
class RemindPasswordCommand : public RemoteCommand
{
protected:
    void execute() override;
    bool isSilent() const override { return true; }

private:
    std::shared_ptr<PassRemindViewVO> state() const;
    // No spinner holds the user on the reminder. One who has left it has given the ask up, which then no
    // longer leads on: its reply clears nothing, says nothing and moves nobody.
    void onResult(const kit::RestResultEvent &event);
};
