/*
 * Turns small structs into the JSON rows that the service would send, under the service's own
 * member names, odd spellings included. Each builder fills in a full row from the struct and then
 * lays `more` over it, so a test can add or replace any member. Keys are derived from ids, which
 * keeps rows about the same user or room consistent with each other.
 */
#include "support/app/Rows.h"

namespace rows {

namespace {

// Every row has this same time, so a test that depends on the order of dates has to set its own
// through `more`. Cards carry it in LastUpdate too.
constexpr char CREATED[] = "2024-03-05T09:30:00";

QString keyOf(int user)
{
    return "key" + QString::number(user);
}

// insert() replaces a member that is already there, so `more` wins over the builder's value. Both
// objects are plain values, and the caller's struct stays unchanged.
QJsonObject with(QJsonObject row, const QJsonObject &more)
{
    for (auto member = more.begin(); member != more.end(); ++member)
        row.insert(member.key(), member.value());
    return row;
}

} // namespace

QJsonObject card(const Card &card)
{
    // Text and Poll are left out on purpose of the look-up: for them `MediaId` and `MediaKind`
    // both become 0.
    const QHash<Card::Kind, int> mediaKinds{
        {Card::Image, 4}, {Card::Video, 6}, {Card::File, 3}, {Card::Link, 14}};
    // The four media kinds are not listed and fall back to 1 below.
    const QHash<Card::Kind, int> wallKinds{{Card::Text, 3}, {Card::Poll, 4}};

    // The id goes into exactly one of the first three members, and the others stay 0. A poll of id
    // 9 gives FeedbackId 0, PoolId 9, MediaId 0, WallKind 4 and MediaKind 0; an image of id 9
    // gives MediaId 9, WallKind 1 and MediaKind 4.
    QJsonObject row{{"FeedbackId", card.kind == Card::Text ? card.id : 0},
                    {"PoolId", card.kind == Card::Poll ? card.id : 0},
                    {"MediaId", mediaKinds.contains(card.kind) ? card.id : 0},
                    {"WallKind", wallKinds.value(card.kind, 1)},
                    {"MediaKind", mediaKinds.value(card.kind)},
                    {"LongDescription", card.text},
                    {"Question", card.kind == Card::Poll ? card.text : ""},
                    {"MeadiaName", card.file},
                    {"ApiLectureId", card.id},
                    {"ClientId", card.author},
                    {"ApiClientUniqueKey", keyOf(card.author)},
                    {"FullName", card.authorName},
                    {"MainPic", ""},
                    {"CourseId", card.room},
                    {"LectureLength", card.isNew ? 1 : 0},
                    {"CourseKind", card.unreadComments},
                    {"PublicStatus", 0},
                    {"CreationDate", CREATED},
                    {"LastUpdate", CREATED}};
    // The row always has Answ1 to Answ5. With two answers the last three are empty strings, and a
    // sixth answer would be dropped.
    for (int index = 0; index < 5; ++index)
        row.insert("Answ" + QString::number(index + 1), card.answers.value(index));
    return with(row, card.more);
}

QJsonObject comment(const Comment &comment)
{
    // One id serves as both CommentId and LectureId; a test that needs them to differ overrides
    // one in `more`.
    return with({{"CommentId", comment.id},
                 {"MessageText", comment.text},
                 {"MediaKind", comment.mediaKind},
                 {"MeadiaName", comment.file},
                 {"LectureId", comment.id},
                 {"ClientId", comment.author},
                 {"ClientUniqueKey", keyOf(comment.author)},
                 {"FullName", comment.authorName},
                 {"MainPic", "me.png"},
                 {"CreationDate", CREATED}},
                comment.more);
}

QJsonObject room(const Room &room)
{
    // Key and invite code follow from the id: room 12 has "room12" and "JOIN12". The creator's
    // name is "Maya" whatever `creator` says, so another creator needs a FullName in `more`.
    return with({{"CourseId", room.id},
                 {"CourseKey", "room" + QString::number(room.id)},
                 {"CourseName", room.name},
                 {"CourseSubjectId", room.category},
                 {"MainPic", room.picture},
                 {"ClientId", room.creator},
                 {"ClientUniqueKey", keyOf(room.creator)},
                 {"FullName", "Maya"},
                 {"NumberOfStudentRegister", room.members},
                 {"CourseKind", room.unread},
                 {"InviteCode", "JOIN" + QString::number(room.id)},
                 {"CreationDate", CREATED}},
                room.more);
}

QJsonObject space(const Space &space)
{
    return with({{"Id", space.id},
                 {"GroupName", space.name},
                 {"OwnerClientId", space.owner},
                 {"BadgesCount", space.unread},
                 {"CreationDate", CREATED}},
                space.more);
}

QJsonObject user(const User &user)
{
    return with({{"ClientId", user.id},
                 {"FullName", user.name},
                 {"ClientUniqueKey", keyOf(user.id)},
                 {"MainPic", "me.png"},
                 {"Status", user.status}},
                user.more);
}

QString threadText(int kind, int number)
{
    // The remainder lets a caller pass a running index: 8 % 6 is 2, the Hebrew text. Kind 5
    // reaches the default and has no text, so `number` cannot tell such comments apart.
    switch (kind % THREAD_KINDS) {
    case 0:
        return QString("Seen by the shed, %1").arg(number);
    case 1:
        return QString("It came out at dusk and went along the whole fence, then under the compost bins, %1")
            .arg(number);
    case 2:
        return QString("ראיתי אותו ליד הערוגות בבוקר %1").arg(number);
    case 3:
        return QString("Leave water out, not milk: https://example.org/hedgehogs 🦔💧 %1").arg(number);
    case FIRST_PICTURE_KIND:
        return QString("Here it is, %1").arg(number);
    default:
        return {};
    }
}

} // namespace rows
