/*
 * Loads a card's comments in two directions and folds them into the list that the card holds. The
 * default load asks for comments newer than those held, or for the newest page when its last id is
 * 0, and can bring the card, its room and the spaces along; syncRoom and syncCard take those in
 * before the comments are merged. The package load pages backwards from the oldest comment held.
 * Both mark the card as read after merging. UpdateCardCommentsCommand chooses what to run, and
 * adds the poll answers for a poll.
 */
#include "controller/command/comments/GetCardCommentsCommands.h"

#include "controller/command/comments/PollCommands.h"
#include "controller/utils/logger/Log.h"
#include "controller/utils/parse/CommentsParseUtils.h"
#include "controller/utils/parse/WallParseUtils.h"
#include "kit/corecommands/SequenceCommand.h"
#include "model/consts/AppConst.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

namespace {

// Reaching the page size only suggests that there is more. A thread of exactly that many comments
// also looks full, until a load of older ones comes back empty and marks the history as complete.
bool isFullPage(const kit::Items<WallCommentVO> &comments)
{
    return std::ssize(comments) >= AppConst::WALL_PAGE_CARD_COMMENTS_COUNT;
}

// The card's comments are on screen: what it counted comes off its space, and so off its room.
void markRead(const std::shared_ptr<RoomVO> &room, WallMessageVO &card)
{
    if (room) {
        room->markRead(card);
    } else {
        // With no room to keep totals in step, only the card's own counts are cleared.
        card.setCourseKind(0);
        card.setLectureLength(0);
    }
}

// A newest page that is not full is the whole thread. One that is full and newer than every comment held may
// leave out comments between the two, which no load of older pages would bring: it then takes the place of
// the held ones, which come back in order through the older pages.
void takeNewestPage(WallMessageVO &card, const kit::Items<WallCommentVO> &page)
{
    kit::ObservableList<WallCommentVO> &held = card.commentsCollection();
    // This test must come first, because std::ranges::min may not be given an empty range. As an
    // example of the gap, take held comments up to id 40: a full page that starts at 60 may hide
    // some from 41 to 59 and replaces them, while one that starts at 35 overlaps and only adds its
    // newer comments.
    if (!isFullPage(page)) {
        card.setFullHistoryLoaded(true);
    } else if (std::ranges::min(page, {}, &WallCommentVO::commentId)->commentId()
               > CommentsParseUtils::newestId(held)) {
        held.assign(page);
        card.setFullHistoryLoaded(false);
        return;
    }
    // A full page that overlaps says nothing about older comments, so the full history flag keeps
    // its value on that path.
    CommentsParseUtils::appendNewer(held, page);
}

} // namespace

void GetCardCommentsDefaultCommand::execute()
{
    // When no update is needed, the base is not run either: the request, card and room stay unset,
    // and the comments already held are shown as they are.
    if (state()->needUpdate)
        BaseGetCardCommentsCommand::execute();
    else
        onComplete(state());
}

void GetCardCommentsDefaultCommand::send()
{
    LoadWallCommentsVo &load = *m_request;
    // The id of the newest comment held limits the reply to what came after it. With 0, the reply
    // is treated as the newest page, which may replace the list instead of extending it.
    load.lastId =
        load.calculateLastId && m_card ? CommentsParseUtils::newestId(m_card->commentsCollection()) : 0;
    service().getCommentMultiListDefault(
        load.courseKey, load.mediaId, load.feedbackId, load.wallKind, load.pollId, load.lastId, load.getCard,
        load.getRoom, load.getSpaces,
        handler([this](const kit::RestResultEvent &reply) { onNewResultHandler(reply.result); }),
        failing([this](const kit::RestFault &fault) {
            m_request->clearNotificationState();
            failForOrGone(fault, "Command.fail.serverError", m_room.get(), requestedCard());
        }));
}

void GetCardCommentsDefaultCommand::onNewResultHandler(const QJsonValue &reply)
{
    LoadWallCommentsVo &load = *m_request;
    Log::debug("onNewResultHandler ", load.getRoom, " :: ", load.getSpaces, " :: ", load.getCard);

    const auto room = syncRoom(reply);
    const auto card = syncCard(reply);
    load.clearNotificationState();
    if (!card)
        return fail(localeText("Command.fail.NoSelectedCard"));

    if (load.getCard) {
        CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
        later(500ms, [&wall] { wall.reloadCardsForRoom(); });
    }

    const auto comments = CommentsParseUtils::comments(reply["Chat"]);
    load.isHasNewComments = !comments.empty();
    if (load.lastId == 0)
        takeNewestPage(*card, comments);
    else
        CommentsParseUtils::appendNewer(card->commentsCollection(), comments);
    // These are the records of the user who was signed in when the load began, even if someone
    // else is by now.
    if (m_room)
        state()->settleComments({m_writer, CardDetailStateVO::placeOf(m_room->courseId(), *card)}, comments);
    markRead(room, *card);
    onComplete();
}

std::shared_ptr<RoomVO> GetCardCommentsDefaultCommand::syncRoom(const QJsonValue &reply)
{
    const LoadWallCommentsVo &load = *m_request;
    // The listed room is the one selected, so that its badges are the ones that the rooms list shows.
    const auto listed = load.getRoom ? WallParseUtils::syncRoom(reply["Room"]) : nullptr;
    const auto room = listed ? listed : m_room;
    // The spaces and the current group are changed only in the room that is still selected. If the
    // user has moved to another one, the rest is skipped and the room is returned just for its
    // counts.
    if (!room || room != selectedRoom())
        return room;

    // The spaces come in before the switch below, since the group to switch to may be known only
    // from this reply.
    if (load.getSpaces)
        WallParseUtils::syncGroups(*room, reply["Spaces"]);
    if (room->currentGroup()->groupId() != load.groupId) {
        WallParseUtils::updateCurrentGroup(*room, load.groupId);
        if (load.getRoom) {
            room->setForceCardsRefreshing(true);
            RoomsModel::instance().roomListViewVO()->forceRoomsRefreshing = true;
        }
    }
    return room;
}

std::shared_ptr<WallMessageVO> GetCardCommentsDefaultCommand::syncCard(const QJsonValue &reply)
{
    const LoadWallCommentsVo &load = *m_request;
    if (!load.getCard)
        return m_card;

    const CardIdentity named{int(load.pollId), load.feedbackId, load.mediaId};
    const auto fresh =
        reply["Card"][0].isObject() ? kit::TransformerUtil::create<WallMessageVO>(reply["Card"][0]) : nullptr;
    // Without a card in the reply, the held one will do only if it is the card that the request
    // named. Otherwise the result is null and the caller fails, rather than adding the comments to
    // the wrong card.
    if (!fresh)
        return m_card && m_card->identity() == named ? m_card : nullptr;

    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    // The same card is updated in place, so that whatever already points to the object shows the
    // new values and its comments are kept for the merge.
    if (m_card && m_card->identity() == fresh->identity()) {
        m_card->copyProperties(*fresh);
        return m_card;
    }
    // Another card may have been opened while the reply was on its way; that one stays.
    if (wall.selectedWallMessage() == m_card)
        wall.setSelectedWallMessage(fresh);
    return fresh;
}

void GetCardCommentsPackageCommand::send()
{
    LoadWallCommentsVo &load = *m_request;
    load.lastId = CommentsParseUtils::oldestId(m_card->commentsCollection());
    service().getCommentListPackage(
        load.courseKey, load.mediaId, load.feedbackId, load.wallKind, load.pollId, load.lastId,
        handler([this](const kit::RestResultEvent &reply) { onResultHandler(reply.result); }),
        failWithOrGone("Command.fail.serverError", m_room, requestedCard()));
}

void GetCardCommentsPackageCommand::onResultHandler(const QJsonValue &reply)
{
    const auto comments = CommentsParseUtils::comments(reply[0]);
    m_request->isHasNewComments = false;
    // A page below the full size means that the service has nothing older, so no further page is
    // needed.
    m_card->setFullHistoryLoaded(!isFullPage(comments));

    // Asked with no comment held, the service answers with the newest page, in order.
    if (m_request->lastId == 0) {
        CommentsParseUtils::appendNewer(m_card->commentsCollection(), comments);
    } else {
        // Older comments go in front, which keeps the list in ascending order for the newest and
        // oldest ids that the next loads start from.
        CommentsParseUtils::prependOlder(m_card->commentsCollection(), comments);
        if (m_room) {
            m_room->currentGroup()->refreshBadgeCountDelay();
            m_room->refreshBadgeValue(false, false);
        }
    }
    markRead(m_room, *m_card);
    // Marking the card as read has just changed the counts, so the room's badge is worked out once
    // more.
    if (m_room)
        m_room->refreshBadgeValue();
    onComplete();
}

void UpdateCardCommentsCommand::execute()
{
    RemoteCommand::execute();
    const auto details = data().object<CardDetailStateVO>();
    // Without a request this is false, and the plain load runs: it completes if no update is
    // needed, and otherwise fails for want of a card.
    const bool isPoll = details->loadCommentsInfo && details->loadCommentsInfo->isPoll();
    // For a poll the comments are loaded first and the answers after them, and the finish events
    // belong to the sequence as a whole, not to its first step.
    runNested(isPoll ? kit::sequenceEvent<GetCardCommentsDefaultCommand, GetPollAnswersCommand>(
                  details, finishEvent(true), finishEvent(false))
                     : kit::commandEvent<GetCardCommentsDefaultCommand>(details, finishEvent(true),
                                                                        finishEvent(false)));
}
