#include "controller/command/room/EditOrCreateRoomCommand.h"

#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/model/RoomsModel.h"
#include "model/vo/CategoryVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

namespace {

// The rooms of the user's list are where a new room goes.
const QString ROOMS_LIST = QStringLiteral("rooms");

} // namespace

void EditOrCreateRoomCommand::execute()
{
    RemoteCommand::execute();

    m_editor = data().object<IUpdateRoomObject>();
    m_room = m_editor->editingRoom();
    m_name = m_editor->kamroName();
    m_categoryId = m_editor->selectedCategory()->id();
    if (!isNew())
        return send();

    // A room sent before without a reply may have been made: the list tells, and then it is not made twice.
    const auto unanswered = std::exchange(m_editor->unansweredRoom(), std::nullopt);
    if (!unanswered || !unanswered->isRetriedAs(ROOMS_LIST, m_name))
        return send();
    service().getRooms(handler([this, unanswered](const kit::RestResultEvent &reply) {
                           for (const QJsonValue row : reply.result.toArray()) {
                               const auto room = kit::TransformerUtil::create<RoomVO>(row);
                               if (room && unanswered->isMadeAs(room->courseId(), room->courseName())) {
                                   MixpanelUtil::trackAddGroup();
                                   return onSaved();
                               }
                           }
                           send();
                       }),
                       handler([this, unanswered](const kit::RestFaultEvent &event) {
                           if (event.fault.isUnanswered())
                               m_editor->unansweredRoom() = unanswered;
                           failFor(event.fault, "Command.kamroAddingFault");
                       }));
}

bool EditOrCreateRoomCommand::isNew() const
{
    return m_room->courseId().isEmpty();
}

void EditOrCreateRoomCommand::send()
{
    QList<QString> listed;
    for (const auto &room : m_editor->roomsCollection())
        listed << room->courseId();

    const auto onResult = handler([this](const kit::RestResultEvent &reply) {
        if (const bool isSaved = reply.result.toDouble() > 0; !isSaved)
            return fail(localeText(faultKey()));
        if (isNew())
            MixpanelUtil::trackAddGroup();
        onSaved();
    });
    const auto onFault = handler([this, listed](const kit::RestFaultEvent &event) {
        if (event.fault.isGone() && !isNew())
            return failAsGone(*m_room);
        if (event.fault.isLost() && isNew())
            m_editor->unansweredRoom() = {ROOMS_LIST, m_name, listed};
        failFor(event.fault, faultKey());
    });

    if (isNew())
        service().addNewRoom(m_name, m_categoryId, onResult, onFault);
    else
        service().editRoom(*m_room, m_name, m_categoryId, onResult, onFault);
}

QString EditOrCreateRoomCommand::faultKey() const
{
    return isNew() ? "Command.kamroAddingFault" : "Command.kamroChangingFault";
}

void EditOrCreateRoomCommand::onSaved()
{
    RoomsModel::instance().roomListViewVO()->reloadRoomsSilent();
    onComplete();
}
