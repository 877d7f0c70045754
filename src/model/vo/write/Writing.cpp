/*
 * Brings what the user writes and what the service holds into one shape: a kind, a text and, where
 * they apply, a link or answers. The Writing functions build it from the user's input, while
 * Written::of() takes it from an existing card, comment or room and adds the id and the author.
 * Comments and rooms go through the same Writing functions on both sides, so their kinds agree.
 */
#include "model/vo/write/Writing.h"

#include "kit/Loose.h"
#include "model/consts/enums/MessageType.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/card/poll/PollVO.h"
#include "model/vo/card/poll/VoteVO.h"
#include "model/vo/comment/WallCommentVO.h"
#include "model/vo/room/RoomVO.h"

namespace {

// Kinds for what is not a card, beside the MessageType values that cards use.
const QString COMMENT = QStringLiteral("comment");
const QString ROOM = QStringLiteral("room");

} // namespace

Writing Writing::ofCard(const MessageChangeVO &buffer)
{
    const QString type = buffer.type();
    if (type == MessageType::REGPOLL)
        return {.kind = type, .text = buffer.pollVO()->question()};
    if (type == MessageType::POLL) {
        Writing poll{.kind = type, .text = buffer.pollVO()->question()};
        // Blank answers stay in as empty strings, so an answer's position still tells which one it
        // is.
        for (int index = 0; index < PollVO::ANSWER_COUNT; ++index)
            poll.answers << buffer.pollVO()->answerAt(index)->answer().trimmed();
        return poll;
    }
    // The several link types are folded into the single kind LINK, which is also the one that
    // Written::of() fills a link for.
    if (MessageType::LINK_TYPES.contains(type))
        return {.kind = MessageType::LINK, .text = buffer.description(), .link = buffer.link().trimmed()};
    return {.kind = type, .text = buffer.description()};
}

Writing Writing::ofComment(const QString &text)
{
    return {.kind = COMMENT, .text = text};
}

Writing Writing::ofRoom(const QString &name)
{
    return {.kind = ROOM, .text = name};
}

Written Written::of(const WallMessageVO &card)
{
    Written written{.id = card.uniqueId(), .author = kit::toText(card.clientId())};
    const QString type = card.getMessageType();
    // Everything but a poll takes its text from the long description; only a link has a second
    // part, read from meadiaName().
    if (type != MessageType::POLL) {
        written.writing = {.kind = type, .text = card.longDescription()};
        if (type == MessageType::LINK)
            written.writing.link = card.meadiaName();
        return written;
    }
    // The service may give a poll's question as the card's text, or only as the question.
    const QString question = card.question().isEmpty() ? card.longDescription() : card.question();
    // A regular poll reaches this point with the message type POLL, and only isRegularPoll() tells
    // it apart. It gets the kind REGPOLL and no answers, as in ofCard().
    if (card.isRegularPoll()) {
        written.writing = {.kind = MessageType::REGPOLL, .text = question};
        return written;
    }
    // The five answers are listed in order, empty ones included, so positions hold here too.
    written.writing = {.kind = MessageType::POLL,
                       .text = question,
                       .answers = {card.answ1(), card.answ2(), card.answ3(), card.answ4(), card.answ5()}};
    return written;
}

Written Written::of(const WallCommentVO &comment)
{
    return {.id = kit::toText(comment.commentId()),
            .author = kit::toText(comment.clientId()),
            .writing = Writing::ofComment(comment.messageText())};
}

Written Written::of(const RoomVO &room)
{
    // A room's ids are used as they are, whereas the client ids of cards and comments are first
    // turned into text.
    return {.id = room.courseId(), .author = room.creatorId(), .writing = Writing::ofRoom(room.courseName())};
}
