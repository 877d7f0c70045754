/*
 * Keeps a space's unread count right although only some of its cards may be loaded. The count is
 * what the loaded cards hold plus a delay for the others. refreshBadgeCountDelay() derives the
 * delay from a fresh count, and refreshBadgeCount() the count from the delay, so the delay has to
 * be settled before cards change.
 */
#include "model/vo/space/WallGroupVO.h"

#include "kit/reflections/TransformerUtil.h"
#include "model/vo/room/RoomVO.h"

WallGroupVO::WallGroupVO(double groupId, const QString &groupName, const std::shared_ptr<RoomVO> &owner)
    : m_groupId(groupId)
    , m_groupName(groupName)
    , m_owner(owner)
{}

void WallGroupVO::copyProperties(const BaseVO &other)
{
    // The name is left out of the field copy and set by hand. The id has been copied by then, so
    // the test sees the new one.
    if (kit::TransformerUtil::copyFields(*this, other) && m_groupId != 0)
        setGroupName(static_cast<const WallGroupVO &>(other).groupName());
}

std::shared_ptr<WallGroupVO> WallGroupVO::clone() const
{
    auto copy = std::make_shared<WallGroupVO>();
    copy->copyProperties(*this);
    return copy;
}

void WallGroupVO::refreshBadgeCountDelay()
{
    // A count of 5 with 3 unread in the cards leaves a delay of 2; if the cards later hold 4,
    // refreshBadgeCount() gives 6.
    setBadgeDelay(std::max(0.0, m_badgeCount - unreadInCards()));
}

void WallGroupVO::refreshBadgeCount()
{
    setBadgeCount(unreadInCards() + m_badgeDelay);
}

std::shared_ptr<WallMessageVO> WallGroupVO::findCard(const CardIdentity &identity) const
{
    return wallMessages().find([&](const WallMessageVO &card) { return card.identity() == identity; });
}

void WallGroupVO::markRead(WallMessageVO &card)
{
    // The card shown may be a twin of the one on the wall, from before a reload.
    const auto held = findCard(card.identity());
    // Read before the loop sets the card's counts to zero.
    const double seen = (held ? *held : card).unreadCount();
    for (WallMessageVO *seenCard : {&card, held.get()}) {
        if (seenCard) {
            seenCard->setLectureLength(0);
            seenCard->setCourseKind(0);
        }
    }
    setBadgeCount(std::max(0.0, m_badgeCount - seen));
    // What a card that is not loaded counted was part of the delay.
    if (!held)
        setBadgeDelay(std::max(0.0, m_badgeDelay - seen));
}

void WallGroupVO::initMessagesCollection(const std::shared_ptr<RoomVO> &room)
{
    m_owner = room;
    if (!room)
        return;

    // Once the room has members the card goes; until then it is updated in place or put first, so
    // repeated calls add no second one.
    const auto shown = wallMessages().find(std::mem_fn(&WallMessageVO::isInviteCard));
    if (room->numberOfStudentsRegister() != 0) {
        if (shown)
            wallMessages().removeAt(wallMessages().indexOf(shown.get()));
    } else if (shown) {
        shown->copyProperties(*room->getDefaultMessage());
    } else {
        wallMessages().insert(0, room->getDefaultMessage());
    }
}

double WallGroupVO::unreadInCards() const
{
    // Without cards the known count stands, and the delay derived from it is 0.
    if (wallMessages().isEmpty())
        return m_badgeCount;

    double unread = 0;
    for (const auto &card : wallMessages())
        unread += card->unreadCount();
    return unread;
}

#include "moc_WallGroupVO.cpp"
