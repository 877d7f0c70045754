#pragma once

#include "model/vo/CategoryVO.h"
#include "model/vo/viewVO/ScreenRequest.h"
#include "model/vo/viewVO/rooms/BaseEditingRoomViewVO.h"
#include "platform/Timer.h"

// The room editor: creates a room, or changes the name and the category of one.
class EditRoomViewVO : public BaseEditingRoomViewVO, public IGetCategoriesObject, public IUpdateRoomObject
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_LIST_FIELD(CategoryVO, categories)
    KIT_OBJECT_FIELD(CategoryVO, selectedCategory, setSelectedCategory)
    KIT_FIELD(QString, kamroName, setKamroName)

public:
    EditRoomViewVO();

    // Takes the editing room's name, and calls off the clearing that the last visit left waiting.
    void startEditing();
    // The loaded category that the editing room has, or null.
    std::shared_ptr<CategoryVO> categoryOfRoom() const;

    // The name or the category differs from the room's.
    bool hasUnsavedWork() const override;
    // Sends the room, or says what it still lacks.
    Q_INVOKABLE void saveRoom();

    void onInactive() override;
    void clearViewState() override;

    int visit() const override { return m_visit; }

protected:
    void clearPersistData() override;

private:
    void sendRoomToServer();

    platform::Timer m_clearing;
    ScreenRequest m_saving;
    int m_visit = 0;
};
