/*
 * Posts, changes and deletes comments of a card. Posting takes the longest path: the text leaves
 * the compose bar, the thread is searched for earlier comments that the text repeats, and send()
 * posts what remains under a record in UnansweredWrites. A reply closes that record, while a lost
 * one leaves it for a later load to settle, and onFailure brings the text back. Changing and
 * deleting touch the card's own list only after the service has accepted them.
 */
#include "controller/command/comments/CommentCommands.h"

#include "controller/utils/StringUtils.h"
#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "controller/utils/parse/CommentsParseUtils.h"
#include "model/model/UnansweredWrites.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/comments/BaseCommentStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

namespace {

constexpr int QUOTED_LENGTH = 47;

// A text of 47 characters is repeated whole; one of 48 is cut to its first 47 and three dots.
QString quoted(const QString &text)
{
    return text.size() > QUOTED_LENGTH ? text.left(QUOTED_LENGTH) + "..." : text;
}

} // namespace

std::shared_ptr<CardDetailStateVO> SaveCommentCommand::state() const
{
    return data().object<CardDetailStateVO>();
}

void SaveCommentCommand::execute()
{
    RemoteCommand::execute();
    const auto details = state();
    m_card = details->selectedMessageVO();
    m_room = selectedRoom();
    m_text = StringUtils::escapeCarriageReturn(details->commentMessage());
    // This check comes before the bar is emptied and before m_where is set. A failure here
    // therefore has nothing to put back, and the text simply stays in the bar.
    if (!m_card || !m_room)
        return onFailure();
    m_where = CardDetailStateVO::placeOf(m_room->courseId(), *m_card);
    m_writer = UnansweredWrites::placeOf(m_where);
    m_post = details->numberPost();
    // From here on the text lives only in this command, so each way out that does not post it or
    // find it made has to pass through onFailure.
    details->setCommentMessage({});

    const auto retried = UnansweredWrites::instance().repeatedBy(m_writer, Writing::ofComment(m_text));
    if (retried.isEmpty())
        return send();
    // Comments whose replies never came, at the head of the text, may have been made: the thread tells.
    const auto load = m_card->getLoadCommentsVO();
    // The first zero is the last id, which asks for the newest page; the other three decline the
    // card, the room and its spaces.
    service().getCommentMultiListDefault(
        m_room->courseKey(), load->mediaId, load->feedbackId, load->wallKind, load->pollId, 0, 0, 0, 0,
        handler([this, retried](const kit::RestResultEvent &reply) {
            const auto comments = CommentsParseUtils::comments(reply.result["Chat"]);
            // The page also settles other unanswered comments of this writer on the card, not just
            // the ones being repeated.
            state()->settleComments(m_writer, comments);
            const auto made = UnansweredWrites::madeIn(retried, comments);
            if (made.isEmpty())
                return send();
            // If the text repeats A and B and then adds C, and the thread shows only A, then B and
            // C are still to be sent. If it repeats only A and A was made, nothing remains and the
            // command completes without posting.
            m_text = UnansweredWrites::withoutMade(m_text, retried, made);
            showMade();
            if (m_text.isEmpty())
                return onComplete();
            send();
        }),
        handler([this, retried](const kit::RestFaultEvent &event) { onFailure(event.fault, retried); }));
}

void SaveCommentCommand::send()
{
    // Collected before the request goes out, so that the record lists the comments that were there
    // without this one.
    QList<QString> shown;
    for (const auto &comment : m_card->commentsCollection())
        shown << kit::toText(comment->commentId());
    // The handlers read m_ticket when a reply arrives, not when they are created, so they act on
    // the record that open() returns below.
    service().saveComment(m_room->courseKey(), *m_card, m_text,
                          handler([this](const kit::RestResultEvent &reply) {
                              UnansweredWrites::instance().close(m_ticket);
                              onResultHandler(reply.result);
                          }),
                          handler([this](const kit::RestFaultEvent &event) {
                              WallModel::instance().setIsCommentSending(false);
                              UnansweredWrites &writes = UnansweredWrites::instance();
                              // A fault that the service did send means that the comment was
                              // refused, and its record ends. After a lost reply the outcome is
                              // unknown: the record is kept, and if a load has meanwhile shown the
                              // comment, the command counts as successful.
                              if (!event.fault.isLost())
                                  writes.close(m_ticket);
                              else if (writes.keepUnanswered(m_ticket))
                                  return onComplete();
                              onFailure(event.fault);
                          }));
    m_ticket = UnansweredWrites::instance().open(m_writer, Writing::ofComment(m_text), shown, m_post);
}

void SaveCommentCommand::showMade()
{
    const auto details = state();
    if (details->selectedMessageVO() == m_card)
        details->loadComments();
}

void SaveCommentCommand::onResultHandler(const QJsonValue &reply)
{
    WallModel::instance().setIsCommentSending(false);
    // The reply is a bare number, and any value but 1 is a refusal. The record is already closed
    // by then, so the text goes back to the bar as after a fault.
    if (kit::toNumber(reply) != 1)
        return onFailure();

    MixpanelUtil::trackAddComment();
    showMade();
    onComplete();
}

void SaveCommentCommand::onFailure(const kit::RestFault &fault,
                                   const QList<UnansweredWrites::Record> &retried)
{
    // Back to the card that it was written for, ahead of what the user has typed there since. When only the
    // look for the comments that it repeats failed, those go back as they came.
    if (!m_where.isEmpty()) {
        for (const auto &[post, text] : UnansweredWrites::asReturned(m_text, retried, m_post))
            state()->putBackUnsent(m_where, post, text);
    }
    // With the card gone, its bar goes too: whatever it holds by now is kept.
    const auto details = state();
    // The text has to be put back before this point: for a card still shown, the bar read here
    // then holds the returned text along with what was typed since.
    if (fault.isGone())
        return failAsGone(*m_room, m_card->identity(),
                          details->selectedMessageVO() == m_card ? details->commentMessage() : m_text);
    fail(localeText("Command.AddCommentFaultWithMessage", {quoted(m_text)}));
}

std::shared_ptr<BaseCommentStateVO> ChangeCommentCommand::state() const
{
    return data().object<BaseCommentStateVO>();
}

bool ChangeCommentCommand::isCompleteSilent() const
{
    return state()->isActive();
}

void ChangeCommentCommand::execute()
{
    RemoteCommand::execute();
    const auto buffer = state()->changingCommentVO();
    m_card = state()->selectedMessageVO();
    m_comment = buffer ? buffer->commentVO() : nullptr;
    // An editor without a comment behind it has no id to send, so the command ends before any
    // request.
    if (!m_comment)
        return fail(localeText("Command.AddFeedbackFault"));
    m_text = buffer->description();

    service().changeComment(m_comment->commentId(), m_text, handler([this] {
                                if (m_card) {
                                    // The comment is matched by its id, since a reload during the
                                    // request may have replaced the object that the editor was
                                    // opened with. Without a card there is no list to correct, and
                                    // the change still completes.
                                    for (const auto &comment : m_card->commentsCollection())
                                        if (comment->commentId() == m_comment->commentId())
                                            comment->setMessageText(m_text);
                                }
                                onComplete(kit::Data());
                            }),
                            failWith("Command.AddFeedbackFault"));
}

std::shared_ptr<CardDetailStateVO> RemoveCommentCommand::state() const
{
    return data().object<CardDetailStateVO>();
}

void RemoveCommentCommand::execute()
{
    RemoteCommand::execute();
    const auto details = state();
    m_card = details->selectedMessageVO();
    m_room = selectedRoom();
    m_comment = details->selectedWallComment();
    // One handler serves both a missing selection and a failed request, so the sending flag comes
    // down in either case.
    const auto onFault = handler([this] {
        WallModel::instance().setIsCommentSending(false);
        fail(localeText("Command.deleteCommentFault"));
    });
    if (!m_card || !m_room || !m_comment)
        return onFault();

    service().removeComment(m_room->courseKey(), *m_card, *m_comment,
                            handler([this] { removeFrom(*m_card); }), onFault);
}

void RemoveCommentCommand::removeFrom(WallMessageVO &card)
{
    // A reload may have put another object in the comment's place.
    const int removed = card.commentsCollection().removeIf(
        [this](const WallCommentVO &comment) { return comment.commentId() == m_comment->commentId(); });
    // The count follows only what really left the list: 5 with one comment removed becomes 4,
    // while a comment that a reload had already dropped changes nothing.
    if (removed > 0 && card.tCount() > 0)
        card.setTCount(card.tCount() - removed);

    const auto details = state();
    // Another comment may have been selected while the request was running, and that selection
    // stays.
    if (details->selectedWallComment() == m_comment)
        details->setSelectedWallComment(nullptr);
    onComplete(details);
}
