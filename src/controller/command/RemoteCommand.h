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
    // the rooms list, and fails with the text that says it was deleted. A card's details, or a room's wall
    // or card details, that show it give way to the wall or to the rooms list, and its menu closes. What the
    // user wrote for it, `unsent`, is not lost with the screen: it is left on the clipboard, and the text
    // says so.
    void failAsGone(RoomVO &room, const CardIdentity &card, const QString &unsent = {});
    void failAsGone(const RoomVO &room, const QString &unsent = {});

    // A fault handler that does failFor(), unless the service says that the card, or with no card the room,
    // no longer exists: it then fails as gone.
    auto failWithOrGone(const QString &key, std::shared_ptr<RoomVO> room,
                        std::optional<CardIdentity> card = {})
    {
        return failing([this, key, room = std::move(room), card](const kit::RestFault &fault) {
            failForOrGone(fault, key, room.get(), card);
        });
    }
    void failForOrGone(const kit::RestFault &fault, const QString &key, RoomVO *room,
                       const std::optional<CardIdentity> &card);

    void execute() override;
    bool preComplete(const kit::Result &) override;
    bool preFault(const kit::Result &) override;

private:
    BusyHold m_busy;
};
