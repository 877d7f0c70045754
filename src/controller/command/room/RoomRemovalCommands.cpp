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

bool BaseRoomRemovalCommand::preFault(const kit::Result &result)
{
    stopEditingRoom();
    return RemoteCommand::preFault(result);
}

bool BaseRoomRemovalCommand::takeRoomOffList()
{
    return m_list->roomsCollection().removeIf([this](const RoomVO &listed) {
        return &listed == m_room.get();
    }) > 0;
}

void BaseRoomRemovalCommand::stopEditingRoom()
{
    if (m_list->editingRoom() == m_room)
        m_list->setEditingRoom(std::make_shared<RoomVO>());
}

void LeaveRoomCommand::execute()
{
    BaseRoomRemovalCommand::execute();

    const auto onResult = handler([this](const kit::RestResultEvent &reply) {
        if (reply.result.toDouble() == 1 && takeRoomOffList())
            stopEditingRoom();
        onComplete(data());
    });
    const auto onFault = handler([this](const kit::RestFaultEvent &event) {
        if (event.fault.isGone()) {
            takeRoomOffList();
            return fail(localeText("Command.roomDeleted"));
        }
        failFor(event.fault, "Command.fail.serverError");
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
    const auto onFault = handler([this](const kit::RestFaultEvent &event) {
        if (!event.fault.isGone())
            return failFor(event.fault, "Command.roomDeletingError");
        takeRoomOffList();
        fail(localeText("Command.roomDeleted"));
    });
    service().removeRoom(room(), onResult, onFault);
}
