#pragma once

#include "business/service/rest/KamroService.h"
#include "controller/command/BaseCommand.h"

// A command that calls the server. It raises the busy flag, which shows the spinner, until it ends.
// A subclass's execute() calls this one first, and keeps whatever its reply will work on.
class RemoteCommand : public BaseCommand
{
protected:
    static KamroService &service() { return KamroService::instance(); }

    // By default, what the command's data says, if that is an ISilentControlObject.
    virtual bool isSilent() const;
    // Whether completing leaves the busy flag as it is.
    virtual bool isCompleteSilent() const { return false; }

    void execute() override;
    bool preComplete(const kit::Result &) override;
    bool preFault(const kit::Result &) override;
};
