#pragma once

#include "business/service/rest/KamroService.h"
#include "controller/command/BaseCommand.h"
#include "controller/utils/appUtil/BusyHold.h"
#include "model/vo/card/CardIdentity.h"

// A command that calls the server. Unless it is silent it holds the spinner up until it ends, and no other
// command's end takes its hold down. A subclass's execute() calls this one first, and keeps whatever its
// reply will work on.
class RemoteCommand : public BaseCommand
{
protected:
    static KamroService &service() { return KamroService::instance(); }

    // By default, what the command's data says, if that is an ISilentControlObject.
    virtual bool isSilent() const;
    // Whether completing keeps the hold up through the change of screen that the completion leads to.
    virtual bool isCompleteSilent() const { return false; }

    // For what the service says no longer exists: takes the card off every space of its room, or the room off
    // the rooms list, and fails with the text that says it was deleted.
    void failAsGone(RoomVO &room, const CardIdentity &card);
    void failAsGone(const RoomVO &room);

    void execute() override;
    bool preComplete(const kit::Result &) override;
    bool preFault(const kit::Result &) override;

private:
    BusyHold m_busy;
};
