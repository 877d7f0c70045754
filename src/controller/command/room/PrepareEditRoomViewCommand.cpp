#include "controller/command/room/PrepareEditRoomViewCommand.h"

#include "model/vo/viewVO/rooms/EditRoomViewVO.h"

void PrepareEditRoomViewCommand::execute()
{
    m_editor = data().object<EditRoomViewVO>();
    // The editor leads back to whichever screen opens it: the rooms list, or the room's own wall.
    m_editor->setPreviousState(nullptr);
    m_editor->startEditing();
    GetRoomCategoriesCommand::execute();
}

kit::Result PrepareEditRoomViewCommand::prepareCompleteData(const kit::Result &)
{
    m_editor->setSelectedCategory(m_editor->categoryOfRoom());
    return m_editor;
}
