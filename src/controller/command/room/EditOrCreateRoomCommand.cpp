/*
 * Saves a room by addNewRoom or editRoom, depending on whether m_room has a course id. Each new
 * room is recorded in UnansweredWrites before it is sent, so that a later save can recognise one
 * whose reply was lost. In that case execute loads the rooms first, and then finishes, renames the
 * room that it found, or sends a new one.
 */
#include "controller/command/room/EditOrCreateRoomCommand.h"

#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/model/RoomsModel.h"
#include "model/vo/CategoryVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

using Record = UnansweredWrites::Record;

void EditOrCreateRoomCommand::execute()
{
    RemoteCommand::execute();

    m_editor = data().object<IUpdateRoomObject>();
    m_room = m_editor->editingRoom();
    m_name = m_editor->kamroName();
    m_categoryId = m_editor->selectedCategory()->id();
    m_writer = UnansweredWrites::placeOf(RoomListViewVO::PLACE);
    if (!isNew())
        return send();

    // A room sent before without a reply may have been made: the list tells, and then it is not made twice.
    // One sent from this visit under another name is the same room, which the user has renamed since.
    const auto retried = repeated();
    if (retried.isEmpty())
        return send();
    service().getRooms(handler([this, retried](const kit::RestResultEvent &reply) {
                           const auto rooms = kit::TransformerUtil::createArray<RoomVO>(reply.result);
                           // Any list of rooms that arrives can settle what is unanswered, as
                           // GetRoomsCommand does with its own.
                           UnansweredWrites::instance().settle(m_writer, rooms);
                           const auto made = UnansweredWrites::madeIn(retried, rooms);
                           const auto mine = made.begin();
                           if (mine == made.end())
                               return send();
                           MixpanelUtil::trackAddGroup();
                           // If "Chess" was sent without a reply and is saved again as "Chess",
                           // finding it on the list completes the save. If the name is now "Chess
                           // club", the found room takes the place of m_room, and send then edits
                           // it.
                           if (mine->writing == Writing::ofRoom(m_name))
                               return onSaved();
                           // The result of find is used unchecked, so madeIn must name only rooms
                           // that are in this list.
                           m_room = *std::ranges::find(rooms, mine->madeAs, &RoomVO::courseId);
                           send();
                       }),
                       handler([this](const kit::RestFaultEvent &event) {
                           failFor(event.fault, "Command.kamroAddingFault");
                       }));
}

QList<UnansweredWrites::Record> EditOrCreateRoomCommand::repeated() const
{
    QList<UnansweredWrites::Record> found;
    for (const auto &record : UnansweredWrites::instance().unanswered(m_writer))
        if (record.draft == m_editor->visit() || record.writing == Writing::ofRoom(m_name))
            found << record;
    return found;
}

bool EditOrCreateRoomCommand::isNew() const
{
    return m_room->courseId().isEmpty();
}

void EditOrCreateRoomCommand::send()
{
    // Taken before the request goes out, so the ids cannot include the room that it makes.
    QList<QString> listed;
    for (const auto &room : m_editor->roomsCollection())
        listed << room->courseId();
    if (isNew())
        m_ticket =
            UnansweredWrites::instance().open(m_writer, Writing::ofRoom(m_name), listed, m_editor->visit());

    const auto onResult = handler([this](const kit::RestResultEvent &reply) {
        // No record is opened for an edit, whose ticket is still 0 here.
        UnansweredWrites::instance().close(m_ticket);
        // A result of 1 means saved, and 0 fails with the alert for adding or changing.
        if (const bool isSaved = reply.result.toDouble() > 0; !isSaved)
            return fail(localeText(faultKey()));
        if (isNew())
            MixpanelUtil::trackAddGroup();
        onSaved();
    });
    const auto onFault = handler([this](const kit::RestFaultEvent &event) {
        // Only an edit can find its room gone; a new one has nothing on the service yet.
        if (event.fault.isGone() && !isNew())
            return failAsGone(*m_room);
        UnansweredWrites &writes = UnansweredWrites::instance();
        // A fault that is not a lost call settles the matter, so the record can go. After a lost
        // call the room may exist all the same, and the record is needed to find it.
        if (!event.fault.isLost()) {
            writes.close(m_ticket);
        } else {
            // The list shows what was made when it is next shown.
            RoomsModel::instance().roomListViewVO()->forceRoomsRefreshing = true;
            // A true answer ends the save as done, by the same path as a good reply, and no fault
            // is reported.
            if (writes.keepUnanswered(m_ticket))
                return onSaved();
        }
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
