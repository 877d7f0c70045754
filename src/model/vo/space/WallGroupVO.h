#pragma once

#include "model/vo/card/WallMessageVO.h"

class RoomVO;

// One space of a room, with the cards that are loaded of it.
class WallGroupVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_NOT_COPIED(id)
    KIT_WIRE_FIELD("Id", double, groupId, setGroupId) // 0 is the room's main space
    KIT_FIELD(QString, groupName, setGroupName)
    KIT_NOT_COPIED(groupName)
    KIT_FIELD(double, courseId, setCourseId, kit::UNSET)
    KIT_FIELD(QDateTime, creationDate, setCreationDate)
    KIT_FIELD(double, ownerClientId, setOwnerClientId, kit::UNSET)
    KIT_WIRE_FIELD("BadgesCount", double, badgeCount, setBadgeCount)
    KIT_TRANSIENT_FIELD(double, badgeDelay, setBadgeDelay) // what is unread in cards that are not loaded
    KIT_TRANSIENT_FIELD(bool, isFullHistoryLoaded, setIsFullHistoryLoaded)
    KIT_TRANSIENT_FIELD(double, pageNumber, setPageNumber)
    KIT_LIST_FIELD(WallMessageVO, wallMessages)
    KIT_TRANSIENT(wallMessages)

public:
    explicit WallGroupVO(double groupId = 0, const QString &groupName = {},
                         const std::shared_ptr<RoomVO> &owner = {});

    std::shared_ptr<RoomVO> owner() const { return m_owner.lock(); }

    // The main space keeps the name that its room gave it.
    void copyProperties(const BaseVO &other) override;
    // Without the room and the cards.
    std::shared_ptr<WallGroupVO> clone() const;

    // For when `badgeCount` has just come from the service.
    void refreshBadgeCountDelay();
    // For when the cards have changed.
    void refreshBadgeCount();
    // The card of the space with that identity, or null.
    std::shared_ptr<WallMessageVO> findCard(const CardIdentity &identity) const;
    // The user has read that card of the space and its comments: what it counted is taken off.
    void markRead(WallMessageVO &card);
    // Attaches the space to its room, and shows the invite card for as long as the room has no members.
    void initMessagesCollection(const std::shared_ptr<RoomVO> &room);

private:
    double unreadInCards() const;

    std::weak_ptr<RoomVO> m_owner;
};
