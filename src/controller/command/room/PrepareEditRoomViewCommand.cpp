#include "controller/command/room/PrepareEditRoomViewCommand.h"

#include "controller/AppViewNavigator.h"
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"

void PrepareEditRoomViewCommand::execute()
{
    m_editor = data().object<EditRoomViewVO>();
    // The editor leads back to whichever screen opens it: the rooms list, or the room's own wall.
    m_editor->setPreviousState(nullptr);
    m_editor->startEditing();
    m_opener = AppViewNavigator::instance().activeState();
    GetRoomCategoriesCommand::execute();
}

void PrepareEditRoomViewCommand::onCategoriesLoaded()
{
    // The rooms list never marks itself active, so the navigator says which screen is shown.
    if (m_opener && m_opener == AppViewNavigator::instance().activeState())
        onComplete();
    else
        onFault();
}

kit::Result PrepareEditRoomViewCommand::prepareCompleteData(const kit::Result &)
{
    m_editor->setSelectedCategory(m_editor->categoryOfRoom());
    return m_editor;
}
