#pragma once

#include "controller/command/interfaces/ISilentControlObject.h"
#include "model/vo/viewVO/rooms/BaseEditingRoomViewVO.h"
#include "model/vo/viewVO/rooms/RoomsCache.h"

#include <chrono>

// The user's rooms, and the room whose wall is open. It decides when the list is loaded again.
class RoomListViewVO : public BaseEditingRoomViewVO, public IGetRoomsObject, public ISilentControlObject
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(kit::FilteredListModel *sortedRooms READ sortedRoomsModel CONSTANT)
    KIT_OBJECT_FIELD(RoomVO, selectedRoom, setSelectedRoom)
    KIT_FIELD(bool, roomsLoaded, setRoomsLoaded) // false from the start of a load until one succeeds
    KIT_FIELD(bool, isMenuOpened, setIsMenuOpened)

public:
    static constexpr std::chrono::minutes ROOM_UPDATE_THRESHOLD{5};

    RoomListViewVO();

    // Newest first.
    const kit::FilteredList<RoomVO> &sortedRooms() const { return m_sortedRooms; }

    bool needLogin() const override { return m_needLogin; }
    void setNeedLogin() { m_needLogin = true; }
    void clearNeedLogin() { m_needLogin = false; }
    bool isSilent() const override { return m_isSilent; }

    void onActive() override;
    void onInactive() override;
    void onNetConnectionChanged() override;

    // Readies the list to be shown: no room is selected, the cache has been read, and a due reload starts.
    void resetProperties();
    void startLoadRooms() override;
    void finishLoadRooms() override;
    void reloadRoomsSilent();
    Q_INVOKABLE void refreshRooms();
    // Takes a room that the service says no longer exists off the list. A reload may have put another object
    // in its place, so it goes by its id.
    void takeGoneRoom(const RoomVO &room);
    // Shows the sum of the rooms' unread counts on the application's icon.
    void syncBadgeValue() const;

    Q_INVOKABLE void selectRoom(RoomVO *room);
    Q_INVOKABLE void addRoom();
    Q_INVOKABLE void goToEditRoom();
    Q_INVOKABLE void goToJoinRoom();
    Q_INVOKABLE void goToProfile();
    Q_INVOKABLE void showHelp();
    Q_INVOKABLE void removeEditingRoom();
    Q_INVOKABLE void leaveKamro();

    // Where new rooms go, for the records of those whose replies never came.
    static inline const QString PLACE = QStringLiteral("rooms");
    // Asks for a reload when the list is next shown.
    bool forceRoomsRefreshing = false;

    kit::EventPtr editRoomEvent;
    kit::EventPtr showProfileEvent;
    kit::EventPtr joinRoomEvent;
    kit::EventPtr cardListEvent;

protected:
    void clearPersistData() override;

private:
    kit::FilteredListModel *sortedRoomsModel() { return &m_sortedRooms; }

    void reloadRooms();
    void handOver(const kit::EventPtr &navigationEvent);
    void followBadgeOf(const RoomVO *room);

    kit::FilteredList<RoomVO> m_sortedRooms;
    RoomsCache m_cache;
    std::chrono::milliseconds m_roomDownloadingLastTime{0};
    bool m_isCacheRead = false;
    bool m_needLogin = false;
    bool m_isSilent = false;
};
