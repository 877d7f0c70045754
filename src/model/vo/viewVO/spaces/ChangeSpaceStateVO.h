#pragma once

#include "model/vo/space/WallGroupVO.h"
#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"
#include "platform/Timer.h"

// The space editor: names a new space of the open room, or renames one.
class ChangeSpaceStateVO : public BaseSendingStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    // A copy, so the room's own space changes only when the service answers. Its id is 0 for a new space.
    KIT_OBJECT_FIELD(WallGroupVO, space, setSpace)

public:
    ChangeSpaceStateVO();

    // Refuses a blank name with an alert.
    Q_INVOKABLE void saveSpace();

    void onActive() override;
    void onInactive() override;
    void clearViewState() override { setSpace(nullptr); }
    // The name differs from the one that the editor opened with.
    bool hasUnsavedWork() const override { return m_space && m_space->groupName() != m_openedName; }

private:
    platform::Timer m_clearing;
    QString m_openedName;
};
