#pragma once

#include "controller/command/interfaces/RoomObjects.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// What the rooms list, the room editor and the join screen share: the rooms, and the one being worked on.
class BaseEditingRoomViewVO : public BaseViewStateVO, public virtual IEditingRoomObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // A blank room stands for one that is still to be created.
    KIT_OBJECT_FIELD(RoomVO, editingRoom, setEditingRoom)

public:
    using BaseViewStateVO::BaseViewStateVO;

    kit::ObservableList<RoomVO> &roomsCollection() const override { return *m_roomsCollection; }

    // Takes another such state's editing room, and shares its rooms from then on.
    void synchronizeWith(const kit::ValueObject &source) override;

    Q_INVOKABLE void resetEditingRoom() { setEditingRoom(std::make_shared<RoomVO>()); }

protected:
    void clearPersistData() override { setEditingRoom(nullptr); }
    // Resets the editing room here, and in the state that handed it over unless that has moved on to another.
    void releaseEditingRoom();

private:
    std::shared_ptr<kit::ObservableList<RoomVO>> m_roomsCollection =
        std::make_shared<kit::ObservableList<RoomVO>>();
};
