#include "controller/command/room/EditOrCreateRoomCommand.h"

#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "model/model/RoomsModel.h"
#include "model/vo/CategoryVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

void EditOrCreateRoomCommand::execute()
{
    RemoteCommand::execute();

    const auto editor = data().object<IUpdateRoomObject>();
    const auto room = editor->editingRoom();
    const bool isNew = room->courseId().isEmpty();

    const auto onFault = failWith(isNew ? "Command.kamroAddingFault" : "Command.kamroChangingFault");
    const auto onResult = handler([this, isNew, onFault](const kit::RestResultEvent &reply) {
        if (const bool isSaved = reply.result.toDouble() > 0; !isSaved)
            return onFault();
        if (isNew)
            MixpanelUtil::trackAddGroup();
        RoomsModel::instance().roomListViewVO()->reloadRoomsSilent();
        onComplete();
    });

    if (isNew)
        service().addNewRoom(editor->kamroName(), editor->selectedCategory()->id(), onResult, onFault);
    else
        service().editRoom(*room, editor->kamroName(), editor->selectedCategory()->id(), onResult, onFault);
}
