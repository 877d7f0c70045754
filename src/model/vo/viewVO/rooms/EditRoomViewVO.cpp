/*
 * Keeps the typed name and chosen category apart from the room being edited until they are sent.
 * startEditing() must run first, as it provides the room and fills in the name; saveRoom() sends
 * only once both parts are there. Leaving the screen forgets the pending save and starts a delayed
 * clearing, which startEditing() can still stop.
 */
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"

#include "controller/command/room/EditOrCreateRoomCommand.h"
#include "controller/command/room/PrepareEditRoomViewCommand.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/AppViewType.h"

EditRoomViewVO::EditRoomViewVO()
    : BaseEditingRoomViewVO(AppViewType::EDIT_ROOM_VIEW, "EditRoomView",
                            kit::commandClass<PrepareEditRoomViewCommand>)
{}

void EditRoomViewVO::startEditing()
{
    m_clearing.stop();
    if (!editingRoom()) {
        resetEditingRoom();
        // Counts up only when a blank room had to be made; a room handed over or still kept from
        // before leaves the count alone.
        ++m_visit;
    }
    setKamroName(editingRoom()->courseName());
}

std::shared_ptr<CategoryVO> EditRoomViewVO::categoryOfRoom() const
{
    // Needs an editing room, which hasUnsavedWork() checks for before it calls this.
    return CollectionUtil::getObjectById(categories(), editingRoom()->courseSubjectId());
}

bool EditRoomViewVO::hasUnsavedWork() const
{
    // Categories are compared as pointers, so null on both sides counts as unchanged.
    return editingRoom()
           && (m_kamroName != editingRoom()->courseName() || m_selectedCategory != categoryOfRoom());
}

void EditRoomViewVO::saveRoom()
{
    if (StringUtils::isBlank(m_kamroName))
        PopupUtil::showAlert(localeText("EditRoomView.emptyKamroName"));
    else if (!m_selectedCategory)
        PopupUtil::showAlert(localeText("EditRoomView.emptyKamroCategory"));
    else
        sendRoomToServer();
}

void EditRoomViewVO::onInactive()
{
    BaseEditingRoomViewVO::onInactive();
    m_saving.forget();
    m_clearing.start(500ms, [this] { clearViewState(); });
}

void EditRoomViewVO::clearViewState()
{
    releaseEditingRoom();
}

void EditRoomViewVO::clearPersistData()
{
    BaseEditingRoomViewVO::clearPersistData();
    m_clearing.stop();
    setKamroName({});
    setSelectedCategory(nullptr);
}

void EditRoomViewVO::sendRoomToServer()
{
    m_saving.send(kit::commandEvent<EditOrCreateRoomCommand>(this, backEvent()));
}

#include "moc_EditRoomViewVO.cpp"
