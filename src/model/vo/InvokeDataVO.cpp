/*
 * Compares the ids that a push names with the open room and the selected card, and from that picks
 * what to reload: the list of rooms, the cards of the wall or the comments of the open card.
 */
#include "model/vo/InvokeDataVO.h"

#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

namespace {

void reloadRooms()
{
    if (ApplicationModel::instance().userInfo()->isSignedIn())
        RoomsModel::instance().roomListViewVO()->reloadRoomsSilent();
}

} // namespace

bool InvokeDataVO::getIsCurrentSpace(const RoomVO &room) const
{
    return room.currentGroup()->groupId() == m_groupId;
}

bool InvokeDataVO::getIsCurrentCard(const WallMessageVO *card) const
{
    // All three ids must match. The pushed ones are text, so two of them are converted to numbers
    // first.
    return card && m_medId == card->mediaId() && kit::toNumber(m_pollId) == card->poolId()
           && kit::toNumber(m_feedId) == card->feedbackId();
}

bool InvokeDataVO::isShownInDetails(const RoomVO &room, const WallMessageVO *card) const
{
    return getIsCurrentSpace(room) && WallModel::instance().cardsDetailViewVO()->isActive()
           && getIsCurrentCard(card);
}

bool InvokeDataVO::getShowLocalNotificationBoolAndRefreshData(const RoomVO *room,
                                                              const WallMessageVO *card) const
{
    const WallModel &wall = WallModel::instance();
    if (!room) {
        reloadRooms();
        return true;
    }
    if (room->courseId() != m_courseId) {
        // For another room the list is only marked for refreshing, not reloaded at once.
        RoomsModel::instance().roomListViewVO()->forceRoomsRefreshing = true;
        return true;
    }
    // The user is already looking at these comments, so reloading them takes the place of a
    // notification.
    if (isShownInDetails(*room, card)) {
        wall.cardsDetailViewVO()->loadCommentsFromNotification();
        return false;
    }
    wall.cardsListViewVO()->reloadCardsFromNotification();
    // False only for a push without a card, about the space in view, while the card details are
    // closed: with all three card ids "0", the reloaded list is enough.
    return isCard() || !getIsCurrentSpace(*room) || wall.cardsDetailViewVO()->isActive();
}

void InvokeDataVO::getShowNotificationBoolAndRefreshData(RoomVO *room, WallMessageVO *card) const
{
    const WallModel &wall = WallModel::instance();
    if (!room || room->courseId() != m_courseId) {
        reloadRooms();
    } else if (isShownInDetails(*room, card)) {
        wall.cardsDetailViewVO()->loadCommentsFromNotification();
        // The card is not null here, since isShownInDetails is false for a null card.
        card->setForceCommentsUpdating(true);
    } else {
        // The mark is set before the reload is asked for.
        room->setForceCardsRefreshing(true);
        wall.cardsListViewVO()->reloadCardsFromNotification();
    }
}

QString InvokeDataVO::toString() const
{
    // One arg call with all the values fills the places in a single pass, so a "%1" inside a value
    // is not replaced again.
    return QString("InvokeDataVO ::  courseId=%1 medId=%2 feedId=%3 coomKind=%4 pollId=%5 groupId=%6 "
                   "courseKey=%7")
        .arg(m_courseId, m_medId, m_feedId, m_coomKind, m_pollId, kit::toText(m_groupId),
             LogUtil::masked(m_courseKey));
}

#include "moc_InvokeDataVO.cpp"
