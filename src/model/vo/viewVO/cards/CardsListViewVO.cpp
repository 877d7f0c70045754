/*
 * Turns what the user does on the wall into commands that take this object as their data. A load
 * is first described in loadInfo from the selected room and its current space, and then its
 * command runs; without a room no load is sent. Opening a card fills the request of the details
 * screen before the event of that screen runs. onActive notes the room and brings the compose bar
 * to its space. Leaving closes the menus and, unless the user moved forward, makes earlier loads
 * stale and refreshes the badge of the room.
 */
#include "model/vo/viewVO/cards/CardsListViewVO.h"

#include "controller/command/cards/CardActionCommands.h"
#include "controller/command/cards/GetCardsCommands.h"
#include "controller/command/cards/PrepareCardsListCommand.h"
#include "controller/utils/PermissionUtil.h"
#include "kit/androidClipboard/AndroidClipboard.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "platform/Settings.h"

#include <QDir>

using kit::Commands;

CardsListViewVO::CardsListViewVO()
    : ConditionalUpdateViewStateVO(AppViewType::CARDS_VIEW, "CardsView",
                                   kit::commandClass<PrepareCardsListCommand>)
{}

int CardsListViewVO::refreshDelay()
{
    // The floor keeps a setting that is unset, zero or too small from making the wall ask without
    // pause: 0 and 200 both give 1000, while 5000 stays 5000.
    return qMax(1000, platform::setting(platform::Setting::WallRefreshMs).toInt());
}

std::optional<LoadWallCardsVo> CardsListViewVO::getLoadWallVO(const std::shared_ptr<RoomVO> &room,
                                                              int pageNumber, bool attachRoom, int loadGroups,
                                                              int loadRoom)
{
    if (!room)
        return std::nullopt;
    return LoadWallCardsVo{.courseId = room->courseId(),
                           .courseKey = room->courseKey(),
                           .cardGroupId = room->currentGroup()->groupId(),
                           .pageNumber = pageNumber,
                           .loadGroups = loadGroups,
                           .room = attachRoom ? room : nullptr,
                           .loadRoom = loadRoom};
}

bool CardsListViewVO::describeLoad(int pageNumber)
{
    const auto room = RoomsModel::selectedRoom();
    // Without a room loadInfo keeps its earlier value, so callers must go by the answer and not by
    // whether loadInfo is set.
    if (room)
        loadInfo = getLoadWallVO(room, pageNumber, true);
    return room != nullptr;
}

void CardsListViewVO::reloadCardsForRoom()
{
    if (describeLoad())
        Commands::run<RefreshCardsListCommand>(this);
}

void CardsListViewVO::reloadCardsFromNotification()
{
    if (describeLoad())
        Commands::run<RefreshCardsListFromNotificationCommand>(this);
}

void CardsListViewVO::loadOlderCards()
{
    if (describeLoad(LoadWallCardsVo::OLDER_PAGE))
        Commands::run<GetOlderCardsListCommand>(this);
}

void CardsListViewVO::navigateToSpace(WallGroupVO *space)
{
    if (!space || !describeLoad())
        return;
    // describeLoad has filled in the space that is still current, so the one asked for must
    // replace it afterwards and before the command runs.
    loadInfo->cardGroupId = space->groupId();
    Commands::run<GetChangedSpaceCardsCommand>(this);
}

void CardsListViewVO::goBack()
{
    const auto room = RoomsModel::selectedRoom();
    // The main space has the id 0. From space 7, back loads the main space and the wall stays
    // open; from space 0 the wall itself is left.
    if (room && room->currentGroup()->groupId() != 0)
        return navigateToSpace(room->generalGroup().get());
    // The badge refresh in clearViewState works on this room, so it has to be the one open now,
    // even if the wall has changed rooms since onActive.
    previousRoom = room;
    ConditionalUpdateViewStateVO::goBack();
}

void CardsListViewVO::goToCardDetails(WallMessageVO *card)
{
    const auto room = RoomsModel::selectedRoom();
    if (!card || !room)
        return;
    setSelectedWallMessage(kit::shared(card));

    const auto request = card->getLoadCommentsVO();
    request->courseKey = room->courseKey();
    request->groupId = room->currentGroup()->groupId();
    // The details screen has its request in place before the event below opens it.
    WallModel::instance().cardsDetailViewVO()->loadCommentsInfo = request;
    Commands::run(cardDetailStateEvent);
}

void CardsListViewVO::uploadDrawnImage(const QString &file, const QString &tempDir)
{
    const auto card = selectedWallMessage();
    if (!card || !RoomsModel::selectedRoom()) {
        // With no card to take the drawing, nothing further on receives its temporary folder, so
        // the folder goes here. Otherwise it is handed over together with the file.
        QDir(tempDir).removeRecursively();
        return;
    }
    goToCardDetails(card.get());
    WallModel::instance().cardsDetailViewVO()->uploadDrawnImage(file, tempDir);
}

bool CardsListViewVO::isOwnCardAt(int row) const
{
    const auto room = RoomsModel::selectedRoom();
    // The row comes from outside and is checked against the current list: with 3 cards, rows 0 to
    // 2 pass, and -1 and 3 answer false.
    if (!room || row < 0 || row >= room->currentGroup()->wallMessages().count())
        return false;
    return PermissionUtil::isMessageOwner(room->currentGroup()->wallMessages().at(row).get());
}

void CardsListViewVO::getMuteStatus()
{
    Commands::run<GetMuteStatusCommand>(this);
}

void CardsListViewVO::changeMuteStatus()
{
    Commands::run<ChangeMuteStatusCommand>(this);
}

void CardsListViewVO::changePublicStatus()
{
    Commands::run<ChangePublicStatusCommand>(this);
}

void CardsListViewVO::copyCardText()
{
    if (const auto card = selectedWallMessage())
        ApplicationModel::clipboard().putToClipboard(card->longDescription());
}

void CardsListViewVO::removeCard(bool stay)
{
    if (stay)
        return Commands::run<RemoveCardCommand>(this);
    // From the card's details, which give way to the wall once the card is gone.
    WallModel::instance().cardsDetailViewVO()->sendFromHere(
        kit::commandEvent<RemoveCardCommand>(this, navigationEvent()));
}

void CardsListViewVO::onActive()
{
    ConditionalUpdateViewStateVO::onActive();
    previousRoom = RoomsModel::selectedRoom();
    followSpace();
}

void CardsListViewVO::onShow()
{
    clearBusyState();
}

void CardsListViewVO::onInactive()
{
    ConditionalUpdateViewStateVO::onInactive();
    clearViewState();
}

void CardsListViewVO::clearViewState()
{
    setIsSpacesMenuOpened(false);
    setIsUsersMenuOpened(false);
    // A user who went further on, such as to the details of a card, is still in this room: the
    // menus close, but the loads under way stay valid and the badge waits.
    if (isMovedForward())
        return;
    chooseDestination();
    // The exchange empties the field, so a second clearing finds no room and leaves the badge
    // alone.
    if (const auto room = std::exchange(previousRoom, nullptr))
        room->refreshBadgeValue(true, false);
}

void CardsListViewVO::clearPersistData()
{
    // The next visit has to load anew, since what the wall kept belongs to the user who signed
    // out.
    needUpdate = true;
    previousRoom.reset();
    target.reset();
    loadInfo.reset();
    setSelectedWallMessage(nullptr);
    m_drafts.clear();
    setCardMessage({});
    // A save that the sign-out silenced never answers, and the editors wait for none.
    WallModel::instance().setIsCommentSending(false);
}

#include "moc_CardsListViewVO.cpp"
