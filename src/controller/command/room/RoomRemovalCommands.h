#pragma once

#include "controller/command/RemoteCommand.h"

class IEditingRoomObject;

// The base of the commands that take the editing room of an IEditingRoomObject off its list.
class BaseRoomRemovalCommand : public RemoteCommand
{
protected:
    void execute() override;
    bool preFault(const kit::Result &result) override;

    // The one that was being edited at the start. By the time of the reply that may be another.
    const RoomVO &room() const { return *m_room; }
    // False when it is no longer listed.
    bool takeRoomOffList();
    void stopEditingRoom();

private:
    std::shared_ptr<IEditingRoomObject> m_list;
    std::shared_ptr<RoomVO> m_room;
};

// Takes the user out of a room.
class LeaveRoomCommand final : public BaseRoomRemovalCommand
{
protected:
    void execute() override;
};

// Deletes a room for all its members.
class RemoveRoomCommand final : public BaseRoomRemovalCommand
{
protected:
    void execute() override;
};
