/*
 * Keeps a room's derived state in step with its fields: picture, invite card, member lists and
 * unread total. The picture and the member lists are built on first use; a changed source field
 * drops the picture, while the lists are sorted again only through validateFilteredCollection().
 * Much depends on the current space, which starts as the main one. Unread counts belong to the
 * spaces, and the room only sums them.
 */
#include "model/vo/room/RoomVO.h"

#include "assets/RoomAssets.h"
#include "controller/utils/appUtil/LaunchParams.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/consts/enums/UserSpaceStatus.h"
#include "model/model/LocaleModel.h"
#include "platform/Settings.h"

namespace {

// A category outside the table, an unset one included, gets the general icon.
QString iconOf(double category)
{
    static const QHash<double, QString> icons{
        {1, RoomAssets::CLUB_GROUP_ICON},     {3, RoomAssets::COMMUNITY_GROUP_ICON},
        {4, RoomAssets::COURSE_GROUP_ICON},   {9, RoomAssets::ORGANIZATION_GROUP_ICON},
        {11, RoomAssets::PROJECT_GROUP_ICON}, {13, RoomAssets::SCHOOL_GROUP_ICON}};
    return icons.value(category, RoomAssets::OTHER_GROUP_ICON);
}

// Three cases: an empty picture gives the category's icon, a number such as "4" the icon of that
// number, here the course icon, and other text is a file name under the creator's and the course's
// folder, with the category's icon passed along.
std::shared_ptr<MaskedSource> pictureOf(const RoomVO &room)
{
    const QString categoryIcon = iconOf(room.courseSubjectId());
    if (room.mainPic().isEmpty())
        return std::make_shared<MaskedSource>(categoryIcon);
    if (const double number = kit::toNumber(room.mainPic()); !std::isnan(number))
        return std::make_shared<MaskedSource>(iconOf(std::trunc(number)));

    const QString address = LaunchParams::contentLink(
        "Content/Users/{0}/Courses/{1}/{2}", {room.creatorUniqueKey(), room.courseId(), room.mainPic()});
    return std::make_shared<MaskedSource>(address, categoryIcon, true);
}

} // namespace

RoomVO::RoomVO()
{
    const auto nameMainSpace = [this] {
        m_generalGroup->setGroupName(localeText("communitiesSpacesMenu.mainSpace"));
    };
    nameMainSpace();
    connect(&LocaleModel::instance(), &LocaleModel::localeChange, this, nameMainSpace);

    // The main space is both the first in the list and the current one, so the code that reads
    // m_currentGroup without a null test works from the start.
    groups().append(m_generalGroup);
    m_currentGroup = m_generalGroup;
}

std::shared_ptr<MaskedSource> RoomVO::imageSource() const
{
    if (!m_imageSource)
        m_imageSource = pictureOf(*this);
    return m_imageSource;
}

void RoomVO::copyProperties(const BaseVO &other)
{
    if (kit::TransformerUtil::copyFields(*this, other))
        update();
}

void RoomVO::update()
{
    // Only the main space is attached again here; updateGroupsOwner() does it for every space.
    m_generalGroup->initMessagesCollection(kit::shared(this));
}

void RoomVO::updateGroupsOwner()
{
    for (const auto &space : groups())
        space->initMessagesCollection(kit::shared(this));
}

std::shared_ptr<WallMessageVO> RoomVO::getDefaultMessage()
{
    // The one card is refilled rather than replaced, so spaces that already hold it get the new
    // texts too.
    if (!m_inviteCard)
        m_inviteCard = std::make_shared<WallMessageVO>();

    WallMessageVO &card = *m_inviteCard;
    card.setId("0");
    card.setWallKind(WallMessageVO::TEXT_WALL_KIND);
    card.setFullName("Team kamro");
    card.setMessageText(localeText("RoomVO.inviteMessage"));
    card.setLongDescription(card.messageText());
    card.setClientId(kit::toNumber(m_creatorId));
    card.setCreationDate(m_creationDate);
    card.setLastUpdateString(m_creationDateString);
    card.setApiClientUniqueKey(m_creatorUniqueKey);
    card.setMainPic(platform::setting(platform::Setting::TeamPictureUrl));
    card.setApiLectureId("0");
    card.setKamroId("0");
    card.setLectureLength(0);
    card.setCourseKind(0);
    return m_inviteCard;
}

RoomVO::Members &RoomVO::usersInSpace()
{
    if (!m_usersInSpace) {
        // In the main space, group 0, everyone passes this filter and nobody the one for outside.
        // Elsewhere the status decides, and a member with neither status is in neither list. The
        // filter reads the current space when it runs, so a change of space needs a refresh.
        m_usersInSpace = makeMembers([this](const UserVO &user) {
            return m_currentGroup->groupId() == 0 || user.status() == UserSpaceStatus::IN_SPACE;
        });
    }
    return *m_usersInSpace;
}

RoomVO::Members &RoomVO::usersOutSpace()
{
    if (!m_usersOutSpace) {
        m_usersOutSpace = makeMembers([this](const UserVO &user) {
            return m_currentGroup->groupId() != 0 && user.status() == UserSpaceStatus::OUT_SPACE;
        });
    }
    return *m_usersOutSpace;
}

void RoomVO::validateFilteredCollection()
{
    usersInSpace().refresh();
    usersOutSpace().refresh();
}

void RoomVO::refreshBadgeValue(bool clearCurrent, bool refreshSpaces)
{
    if (clearCurrent) {
        for (const auto &card : m_currentGroup->wallMessages()) {
            if (card->isNew()) {
                card->setLectureLength(0);
                m_currentGroup->setBadgeCount(m_currentGroup->badgeCount() - 1);
            }
        }
    }

    // Spaces with 2, 0 and 5 unread give the room 7.
    double unread = 0;
    for (const auto &space : groups()) {
        if (refreshSpaces)
            space->refreshBadgeCount();
        unread += space->badgeCount();
    }
    setCourseKind(unread);
    emit badgeValueRefreshed();
}

void RoomVO::markRead(WallMessageVO &card)
{
    const auto holder =
        groups().find([&](const WallGroupVO &space) { return space.findCard(card.identity()) != nullptr; });
    (holder ? holder : m_currentGroup)->markRead(card);
    // The space has already lowered its own count, so only the sum is made again.
    refreshBadgeValue(false, false);
}

std::unique_ptr<RoomVO::Members> RoomVO::makeMembers(Members::Filter filter)
{
    // Pairs compare their first part first, and false sorts before true: an owner "Zoe" comes
    // before a member "Adam", and the rest follow by name.
    const auto rank = [this](const UserVO &user) {
        return std::pair(kit::toNumber(user.id()) != m_currentGroup->ownerClientId(), user.name());
    };
    return std::make_unique<Members>(
        usersCollection(), std::move(filter),
        [rank](const UserVO &left, const UserVO &right) { return rank(left) < rank(right); });
}

// Nothing is built here; the next call of imageSource() makes the new picture from the fields as
// they are then.
void RoomVO::followPicture()
{
    // The old picture lives until the bindings have moved on.
    const auto previous = std::exchange(m_imageSource, nullptr);
    emit imageSourceChanged();
}

#include "moc_RoomVO.cpp"
