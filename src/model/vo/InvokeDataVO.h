#pragma once

#include "model/vo/BaseVO.h"

class RoomVO;
class WallMessageVO;

// What a launch link or a push names: a room, one of its spaces, and perhaps a card there.
class InvokeDataVO : public BaseVO
{
    Q_OBJECT
    KIT_FIELD(QString, courseId, setCourseId, "")
    KIT_FIELD(QString, courseKey, setCourseKey, "")
    KIT_WIRE_FIELD("pushId", QString, id, setId, "0")
    KIT_FIELD(QString, medId, setMedId, "0")
    KIT_FIELD(QString, feedId, setFeedId, "0")
    KIT_FIELD(QString, coomKind, setCoomKind, "0")
    KIT_FIELD(QString, pollId, setPollId, "0")
    KIT_FIELD(double, groupId, setGroupId)

public:
    // A push is meant for the account that it was sent to; a link belongs to no account.
    bool isFromPush = false;

    bool isCard() const { return m_medId != "0" || m_feedId != "0" || m_pollId != "0"; }
    bool getIsCurrentSpace(const RoomVO &room) const;
    bool getIsCurrentCard(const WallMessageVO *card) const;

    // Each refreshes what a push concerns, given the open room and the selected card, which may be null.
    // The first is for a push in front, and answers whether the user still needs a notification.
    bool getShowLocalNotificationBoolAndRefreshData(const RoomVO *room, const WallMessageVO *card) const;
    void getShowNotificationBoolAndRefreshData(RoomVO *room, WallMessageVO *card) const;

    // For the log, so with the room's key masked.
    QString toString() const;

private:
    bool isShownInDetails(const RoomVO &room, const WallMessageVO *card) const;
};
