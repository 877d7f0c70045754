#include "controller/command/space/ChangeSpaceCommand.h"

#include "controller/utils/CollectionUtil.h"
#include "model/vo/room/RoomVO.h"

void ChangeSpaceCommand::execute()
{
    RemoteCommand::execute();

    const auto space = data().object<WallGroupVO>();
    m_room = selectedRoom();
    if (!space || !m_room)
        return onFault();
    m_name = space->groupName();
    m_isNew = space->groupId() == 0;

    const auto onFailure = failWithOrGone("Command.fail.serverError", m_room);
    const auto onResult = handler([this, onFailure](const kit::RestResultEvent &reply) {
        if (!reply.result.isArray())
            return onFailure();
        merge(reply.result);
        onComplete();
    });

    if (m_isNew)
        service().addSpace(m_room->courseKey(), m_name, onResult, onFailure);
    else
        service().changeSpace(m_room->courseKey(), space->groupId(), m_name, onResult, onFailure);
}

void ChangeSpaceCommand::merge(const QJsonValue &rows)
{
    const QString mainSpaceName = m_room->generalGroup()->groupName();
    auto added = CollectionUtil::getVOCollection(rows, m_room->groups(), &WallGroupVO::groupId, "Id");
    m_room->generalGroup()->setGroupName(mainSpaceName);

    std::erase_if(added, [this](const auto &space) { return m_room->groups().indexOf(space.get()) >= 0; });
    m_room->groups().append(added);
    m_room->updateGroupsOwner();

    // Only the editor, on its way back to the wall, enters the new space: a user who has left it stays in the
    // space that the wall shows. Others may have added spaces meanwhile; the name tells ours from theirs.
    if (m_isNew && !added.empty() && leadsOn()) {
        const auto created = std::ranges::find(added, m_name, &WallGroupVO::groupName);
        m_room->setCurrentGroup(created != added.end() ? *created : added.back());
    }
    m_room->refreshBadgeValue(false, false);
}
