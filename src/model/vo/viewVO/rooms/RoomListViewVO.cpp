/*
 * Keeps the user's rooms and decides when they are fetched, cached and counted. resetProperties()
 * fills the list from the cache the first time and starts a reload if one is due; startLoadRooms()
 * and finishLoadRooms() mark the two ends of a load, the latter writing the result back to the
 * cache. Rooms that are inserted or selected are followed, so that a change in one of them sums
 * the badge anew. Before the editor or the join screen opens, its state is given this one's
 * editing room.
 */
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

#include "controller/command/room/GetRoomsCommand.h"
#include "controller/command/room/InsertRoomToCardListCommand.h"
#include "controller/command/room/PrepareRoomsViewCommand.h"
#include "controller/command/room/RoomRemovalCommands.h"
#include "model/consts/Constants.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/ApplicationModel.h"
#include "platform/IClock.h"
#include "platform/IPushNotifications.h"
#include "platform/IRuntime.h"

using kit::Commands;

namespace {

bool isNewer(const RoomVO &left, const RoomVO &right)
{
    return left.creationDate() > right.creationDate();
}

} // namespace

RoomListViewVO::RoomListViewVO()
    : BaseEditingRoomViewVO(AppViewType::ROOMS_VIEW, "RoomsView", kit::commandClass<PrepareRoomsViewCommand>)
    , m_sortedRooms(roomsCollection(), {}, isNewer)
{
    // The selected room is followed separately, because it need not be the object that the list
    // holds.
    connect(this, &RoomListViewVO::selectedRoomChanged, this,
            [this] { followBadgeOf(m_selectedRoom.get()); });
    connect(&roomsCollection(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // Qt counts both ends in: two rooms inserted at the top arrive as 0 and 1.
                for (int row = first; row <= last; ++row)
                    followBadgeOf(roomsCollection().at(row).get());
            });
}

// Unlike the other screens, this one reports no visit.
void RoomListViewVO::onActive()
{
    // The flag is only read here; resetProperties() is what lowers it.
    if (forceRoomsRefreshing)
        platform::callLater(1000ms, ApplicationModel::instance().session(), [this] { reloadRoomsSilent(); });
}

void RoomListViewVO::onInactive()
{
    BaseEditingRoomViewVO::onInactive();
    setIsMenuOpened(false);
    // Moving forward marks the next load as silent, until a load finishes or refreshRooms() takes
    // the mark away.
    m_isSilent = isMovedForward();
}

void RoomListViewVO::onNetConnectionChanged()
{
    // A list that already has rooms is left alone. Whether there is a connection at all is checked
    // by reloadRooms(), after the wait.
    if (roomsCollection().isEmpty())
        platform::callLater(500ms, ApplicationModel::instance().session(), [this] { reloadRooms(); });
}

void RoomListViewVO::resetProperties()
{
    setIsMenuOpened(false);
    // Has to come before the selection is dropped, while the room can still be reached.
    if (m_selectedRoom)
        m_selectedRoom->usersCollection().clear();
    setSelectedRoom(nullptr);

    // exchange() gives back the old value, so the cache is read once and not again until
    // clearPersistData() lowers the flag.
    const bool isFirstRead = !std::exchange(m_isCacheRead, true);
    if (isFirstRead)
        roomsCollection().assign(m_cache.read());

    const auto age = platform::IClock::instance().sinceLaunch() - m_roomDownloadingLastTime;
    // The forced flag stands first so that it is lowered even when another reason would have been
    // enough. By age, a load begun 2 minutes after launch is repeated at 8 minutes, as 6 is more
    // than 5, but not at exactly 7.
    if (std::exchange(forceRoomsRefreshing, false) || isFirstRead || age > ROOM_UPDATE_THRESHOLD)
        reloadRooms();
}

void RoomListViewVO::startLoadRooms()
{
    setRoomsLoaded(false);
    setIsMenuOpened(false);
    // Taken at the start of a load, so one that fails restarts the five minutes too.
    m_roomDownloadingLastTime = platform::IClock::instance().sinceLaunch();
}

void RoomListViewVO::finishLoadRooms()
{
    m_needLogin = false;
    m_isSilent = false;
    m_sortedRooms.refresh();
    m_cache.write(roomsCollection().items());
    // Keeps a later resetProperties() from putting the cached copy over the list just loaded.
    m_isCacheRead = true;
    setRoomsLoaded(true);
}

void RoomListViewVO::reloadRoomsSilent()
{
    m_isSilent = true;
    reloadRooms();
}

void RoomListViewVO::takeGoneRoom(const RoomVO &room)
{
    // The id is copied first, as the removal may let go of the very room that was passed in.
    const QString id = room.courseId();
    if (roomsCollection().removeIf([&](const RoomVO &listed) { return listed.courseId() == id; }) > 0)
        syncBadgeValue();
}

void RoomListViewVO::refreshRooms()
{
    m_isSilent = false;
    reloadRooms();
}

void RoomListViewVO::syncBadgeValue() const
{
    if (platform::capabilities().isAndroid())
        return;

    int unread = 0;
    // A negative count is taken as 0, so 3, -1 and 2 add up to 5.
    for (const auto &room : roomsCollection())
        unread += std::max(kit::toInt32(room->courseKind()), 0);
    platform::IPushNotifications::instance().setBadgeNumber(unread);
}

void RoomListViewVO::selectRoom(RoomVO *room)
{
    Commands::run<InsertRoomToCardListCommand>(room, cardListEvent);
}

void RoomListViewVO::addRoom()
{
    // Replaces whatever room was being worked on, where goToEditRoom() keeps an existing one.
    resetEditingRoom();
    goToEditRoom();
}

void RoomListViewVO::goToEditRoom()
{
    if (!editingRoom())
        resetEditingRoom();
    handOver(editRoomEvent);
}

void RoomListViewVO::goToJoinRoom()
{
    handOver(joinRoomEvent);
}

void RoomListViewVO::goToProfile()
{
    Commands::run(showProfileEvent);
}

void RoomListViewVO::showHelp()
{
    setIsMenuOpened(false);
    platform::IRuntime::instance().openUrl(QUrl(Constants::HELP_URL()));
}

void RoomListViewVO::removeEditingRoom()
{
    Commands::run<RemoveRoomCommand>(this);
}

void RoomListViewVO::leaveKamro()
{
    Commands::run<LeaveRoomCommand>(this);
}

void RoomListViewVO::clearPersistData()
{
    BaseEditingRoomViewVO::clearPersistData();
    setSelectedRoom(nullptr);
    setRoomsLoaded(false);
    roomsCollection().clear();
    m_cache.clear();
    // With the flag down, the next resetProperties() counts as a first read and asks for a reload.
    m_isCacheRead = false;
    m_isSilent = false;
    // Comes after the list is emptied, so that the sum is 0.
    syncBadgeValue();
}

void RoomListViewVO::reloadRooms()
{
    // Without a connection nothing is sent, and the list stays as it is.
    if (ApplicationModel::instance().internetConnectionActive())
        Commands::run<GetRoomsCommand>(this);
}

void RoomListViewVO::handOver(const kit::EventPtr &navigationEvent)
{
    // The hand-over must precede the navigation, so that the next screen opens with the room in
    // place. An event that carries no such state is simply run.
    if (const auto state = navigationEvent->data().object<BaseEditingRoomViewVO>())
        state->synchronizeWith(*this);
    Commands::run(navigationEvent);
}

void RoomListViewVO::followBadgeOf(const RoomVO *room)
{
    // A room may be both inserted and selected; the unique connection keeps one change from being
    // counted up twice.
    if (room)
        connect(room, &RoomVO::badgeValueRefreshed, this, &RoomListViewVO::syncBadgeValue,
                Qt::UniqueConnection);
}

#include "moc_RoomListViewVO.cpp"
