/*
 * Turns database records into the JSON arrays of the replies, with the SQL aliases as the field
 * names on the wire. The private helpers hold one shared SELECT each, already tied to the calling
 * user, the call's room or a card; the public functions add a condition, an order or a limit, and
 * the values for it. Newest pages are fetched in descending order to cut them at the right end,
 * then reversed.
 */
#include "demo-service/operations/Rows.h"

namespace demo::rows {

namespace {

QJsonArray reversed(const QJsonArray &rows)
{
    QJsonArray result;
    for (const QJsonValue &row : rows)
        result.prepend(row);
    return result;
}

// The text in rest is pasted behind a finished WHERE clause, so it must start with AND or ORDER
// BY. Its values come after the shared one because placeholders are filled by position.
QJsonArray roomsWhere(const Call &call, const QString &rest, const QVariantList &values)
{
    // Joining only the user's row for space 0 gives one row per room, however many spaces the user
    // is in. The register count leaves one member out, so 12 members show as 11.
    return call.world.db.rows(R"(
        SELECT r.id AS CourseId, r.key AS CourseKey, r.name AS CourseName, r.category AS CourseSubjectId,
            r.picture AS MainPic, r.code AS InviteCode, r.created AS CreationDate,
            u.id AS ClientId, u.name AS FullName, u.unique_key AS ClientUniqueKey,
            (SELECT count(*) - 1 FROM members WHERE room = r.id AND space = 0) AS NumberOfStudentRegister,
            (SELECT ifnull(sum(badge), 0) FROM unread WHERE room = r.id AND user = m.user) AS CourseKind
        FROM rooms r JOIN users u ON u.id = r.owner JOIN members m ON m.room = r.id AND m.space = 0
        WHERE m.user = ? )" + rest,
                              QVariantList{call.user().id} + values);
}

// A one-to-one space has the partner's name for its owner, and the owner's for the partner.
QJsonArray spacesWhere(const Call &call, const QString &rest, const QVariantList &values)
{
    // The main space has no row in spaces, so the left join yields nulls there: owner and date
    // fall back to the room's, the name to an empty string.
    return call.world.db.rows(R"(
        SELECT m.space AS Id, m.room AS CourseId, ifnull(s.owner, r.owner) AS OwnerClientId,
            iif(s.partner = m.user, (SELECT name FROM users WHERE id = s.owner), ifnull(s.name, '')) AS GroupName,
            ifnull(s.created, r.created) AS CreationDate,
            (SELECT ifnull(sum(badge), 0) FROM unread
             WHERE room = m.room AND space = m.space AND user = m.user) AS BadgesCount
        FROM members m JOIN rooms r ON r.id = m.room LEFT JOIN spaces s ON s.id = m.space
        WHERE m.user = ? AND m.room = ? )"
                                  + rest,
                              QVariantList{call.user().id, call.room().id} + values);
}

QJsonArray cardsWhere(const Call &call, const QString &rest, const QVariantList &values)
{
    // The inner join leaves out a card that has no unread row for this user. For a card without a
    // poll, the left join makes the question and answers empty strings, while the poll's flags
    // stay null.
    QJsonArray cards = call.world.db.rows(R"(
        SELECT c.id AS Id, c.room AS CourseId, c.kind AS WallKind,
            c.media_id AS MediaId, c.feedback_id AS FeedbackId, c.poll_id AS PoolId,
            c.text AS LongDescription, c.text AS MessageText, CAST(c.public AS TEXT) AS PublicStatus,
            c.created AS CreationDate, c.updated AS LastUpdate,
            c.media_kind AS MediaKind, c.media_name AS MeadiaName, c.id AS ApiLectureId,
            c.width AS Width, c.height AS Height,
            u.id AS ClientId, u.name AS FullName, u.unique_key AS ApiClientUniqueKey, u.picture AS MainPic,
            n.is_new AS LectureLength, n.comments AS CourseKind,
            iif(p.card, c.text, '') AS Question, p.multiple AS AMultiAnswers, p.task AS ARealtimeResaultsP,
            ifnull(p.answer1, '') AS Answ1, p.correct1 AS IsTrue1, ifnull(p.answer2, '') AS Answ2,
            p.correct2 AS IsTrue2, ifnull(p.answer3, '') AS Answ3, p.correct3 AS IsTrue3,
            ifnull(p.answer4, '') AS Answ4, p.correct4 AS IsTrue4, ifnull(p.answer5, '') AS Answ5,
            p.correct5 AS IsTrue5
        FROM cards c JOIN users u ON u.id = c.author JOIN unread n ON n.card = c.id
        LEFT JOIN polls p ON p.card = c.id
        WHERE n.user = ? AND c.room = ? )" + rest,
                                          QVariantList{call.user().id, call.room().id} + values);

    // Only a card names its author's picture by a whole address.
    for (QJsonValueRef row : cards) {
        QJsonObject card = row.toObject();
        card["MainPic"] =
            call.world.avatarUrl(card["ApiClientUniqueKey"].toString(), card["MainPic"].toString());
        // toObject gives a copy, so the changed card must be written back into the array.
        row = card;
    }
    return cards;
}

QJsonArray commentsWhere(const Call &call, const Card &card, const QString &rest, const QVariantList &values)
{
    // The prefix keeps comment ids apart from card ids: comment 12 goes out as c12, card 12 as 12.
    // Nothing here filters by user, so the card must be one the caller may see.
    return call.world.db.rows(R"(
        SELECT m.id AS CommentId, m.text AS MessageText, m.created AS CreationDate,
            c.room AS CourseId, c.media_id AS MediaId, c.feedback_id AS FeedBackId, c.poll_id AS PoolId,
            m.media_kind AS MediaKind, m.media_name AS MeadiaName, 'c' || m.id AS LectureId,
            m.width AS Swidth, m.height AS Sheight,
            u.id AS ClientId, u.name AS FullName, u.unique_key AS ClientUniqueKey, u.picture AS MainPic
        FROM comments m JOIN cards c ON c.id = m.card JOIN users u ON u.id = m.author
        WHERE m.card = ? )" + rest,
                              QVariantList{card.id()} + values);
}

} // namespace

QJsonArray rooms(const Call &call)
{
    return roomsWhere(call, "ORDER BY r.id", {});
}

QJsonArray room(const Call &call)
{
    return roomsWhere(call, "AND r.id = ?", {call.room().id});
}

QJsonArray spaces(const Call &call)
{
    return spacesWhere(call, "ORDER BY m.space", {});
}

QJsonArray space(const Call &call, int spaceId)
{
    return spacesWhere(call, "AND m.space = ?", {spaceId});
}

QJsonArray members(const Call &call, int spaceId)
{
    // A user has one row for each space joined in the room; grouping merges them, and max is 1 if
    // one of them is for the given space. So Status is 2 for its members and 0 for the room's
    // others. The space is bound first because its placeholder stands in the SELECT list.
    return call.world.db.rows(R"(
        SELECT u.id AS ClientId, u.name AS FullName, u.unique_key AS ClientUniqueKey, u.picture AS MainPic,
            iif(max(m.space = ?), 2, 0) AS Status
        FROM members m JOIN users u ON u.id = m.user WHERE m.room = ? GROUP BY u.id)",
                              {spaceId, call.room().id});
}

QJsonArray card(const Call &call, int cardId)
{
    return cardsWhere(call, "AND c.id = ?", {cardId});
}

QJsonArray newestCards(const Call &call, int spaceId)
{
    // With cards 1 to 48 the query yields 48 down to 29, which go out as 29 to 48.
    return reversed(cardsWhere(call, "AND c.space = ? ORDER BY c.id DESC LIMIT ?", {spaceId, cardsPerPage}));
}

QJsonArray olderCards(const Call &call, int spaceId)
{
    // The same 48 cards give 28 down to 1 here. SQLite takes OFFSET only after a LIMIT, and -1
    // means no limit.
    return cardsWhere(call, "AND c.space = ? ORDER BY c.id DESC LIMIT -1 OFFSET ?", {spaceId, cardsPerPage});
}

QJsonArray newestComments(const Call &call, const Card &card)
{
    return reversed(commentsWhere(call, card, "ORDER BY m.id DESC LIMIT ?", {commentsPerPage}));
}

QJsonArray commentsAfter(const Call &call, const Card &card, int commentId)
{
    return commentsWhere(call, card, "AND m.id > ? ORDER BY m.id", {commentId});
}

QJsonArray commentsBefore(const Call &call, const Card &card, int commentId)
{
    // Paging goes by id and not by offset, so new comments do not shift it. Of comments 1 to 66
    // the newest page is 37 to 66; then 37 gives 36 down to 7, and 7 gives 6 down to 1.
    return commentsWhere(call, card, "AND m.id < ? ORDER BY m.id DESC LIMIT ?", {commentId, commentsPerPage});
}

QJsonArray votes(const Call &call, const Card &poll)
{
    return call.world.db.rows(R"(
        SELECT v.id AS PollResId, v.card AS PollId, u.id AS Cid, u.name AS FullName, v.created AS CreationDate,
            v.chose1 AS Answer1, v.chose2 AS Answer2, v.chose3 AS Answer3, v.chose4 AS Answer4,
            v.chose5 AS Answer5, v.correct AS WasCorrect
        FROM votes v JOIN users u ON u.id = v.user WHERE v.card = ? ORDER BY v.id)",
                              {poll.id()});
}

} // namespace demo::rows
