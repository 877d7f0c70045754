/*
 * Hands the room being edited from one screen to another, and replaces it when it is released.
 */
#include "model/vo/viewVO/rooms/BaseEditingRoomViewVO.h"

void BaseEditingRoomViewVO::synchronizeWith(const kit::ValueObject &source)
{
    const auto *other = qobject_cast<const BaseEditingRoomViewVO *>(&source);
    if (!other)
        return BaseViewStateVO::synchronizeWith(source);

    setEditingRoom(other->editingRoom());
    m_roomsCollection = other->m_roomsCollection;
}

void BaseEditingRoomViewVO::releaseEditingRoom()
{
    const auto released = editingRoom();
    resetEditingRoom();

    auto *origin = qobject_cast<BaseEditingRoomViewVO *>(previousState());
    // The screen before gets the replacement only if it still holds the released room, so another
    // room there stays.
    if (origin && origin->editingRoom() == released)
        origin->setEditingRoom(editingRoom());
}

#include "moc_BaseEditingRoomViewVO.cpp"
