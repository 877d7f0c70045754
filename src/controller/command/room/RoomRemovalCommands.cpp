/*
 * Both commands remember the editing room when they start and act on that one when the reply
 * comes, so a room picked for editing meanwhile is left alone. A room reported as gone is treated
 * as removed, not as an error.
 */
#include "controller/command/room/RoomRemovalCommands.h"

#include "controller/command/interfaces/RoomObjects.h"
#include "controller/utils/PopupUtil.h"
#include "model/vo/room/RoomVO.h"

void BaseRoomRemovalCommand::execute()
{
    RemoteCommand::execute();
    m_list = data().object<IEditingRoomObject>();
    m_room = m_list->editingRoom();
}

// Resets the editing room before the base class deals with the fault.
bool BaseRoomRemovalCommand::preFault(const kit::Result &result)
{
    stopEditingRoom();
    return RemoteCommand::preFault(result);
}

// Compares addresses, not keys: if the list was refilled with new objects meanwhile, nothing
// matches and the result is false.
bool BaseRoomRemovalCommand::takeRoomOffList()
{
    return m_list->roomsCollection().removeIf([this](const RoomVO &listed) {
        return &listed == m_room.get();
    }) > 0;
}

// Puts in an empty room, not null. A second call does nothing, as the editing room is then another
// object.
void BaseRoomRemovalCommand::stopEditingRoom()
{
    if (m_list->editingRoom() == m_room)
        m_list->setEditingRoom(std::make_shared<RoomVO>());
}

void LeaveRoomCommand::execute()
{
    BaseRoomRemovalCommand::execute();

    // A reply other than 1 also completes the command, but leaves the list as it is.
    const auto onResult = handler([this](const kit::RestResultEvent &reply) {
        if (reply.result.toDouble() == 1 && takeRoomOffList())
            stopEditingRoom();
        onComplete(data());
    });
    const auto onFault = handler([this](const kit::RestFaultEvent &event) {
        // A room that its owner deleted meanwhile is left all the same.
        if (!event.fault.isGone())
            return failFor(event.fault, "Command.fail.serverError");
        takeRoomOffList();
        stopEditingRoom();
        onComplete(data());
    });
    service().leaveKamro(room(), onResult, onFault);
}

void RemoveRoomCommand::execute()
{
    BaseRoomRemovalCommand::execute();

    const auto onResult = handler([this] {
        takeRoomOffList();
        stopEditingRoom();
        PopupUtil::showToast(localeText("Command.roomDeleted"));
        onComplete();
    });
    // A room that is already gone is as deleted as if this had done it.
    const auto onFault = handler([this, onResult](const kit::RestFaultEvent &event) {
        event.fault.isGone() ? onResult() : failFor(event.fault, "Command.roomDeletingError");
    });
    service().removeRoom(room(), onResult, onFault);
}
