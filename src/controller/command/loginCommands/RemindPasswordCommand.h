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
    void onResult(const kit::RestResultEvent &event);
};
