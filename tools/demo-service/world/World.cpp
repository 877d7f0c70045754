/*
 * Turns database rows into accounts, rooms and cards, and makes the changes that create or alter
 * them. Files go to the content store, while the rows keep just their names, kinds and sizes, so
 * both sides must agree on the folder and the name. Many methods lean on the schema: its unique
 * keys make repeated calls harmless or let a new row replace an old one, and its generated columns
 * give a card its ids.
 */
#include "demo-service/world/World.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QUuid>

namespace demo {

// Debug and info messages stay off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcService, "demo.service", QtWarningMsg)

namespace {

// These numbers are stored in cards.kind, and the schema's generated columns test for them: card 7
// of kind 4 has poll_id 7, and 0 as media_id and feedback_id.
enum WallKind { MediaCard = 2, TextCard = 3, PollCard = 4 };

QByteArray digest(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              32);
}

QString avatarFolder(const QString &uniqueKey)
{
    return "Content/Users/" + uniqueKey + "/Images/";
}

} // namespace

// Converting to UTC first gives all texts the same form, in whole seconds with a final Z, so they
// sort by time.
QString w3cDate(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QString randomKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The content store and the push hub are handed the database, so `db` must stay declared before
// them in the class.
World::World(const QString &address, const Options &options)
    : url(address)
    , db(options.dataDir)
    , content(db)
    , push(db)
    , m_hashIterations(options.hashIterations)
{}

std::optional<Account> World::account(const QString &condition, const QVariantList &values)
{
    // The condition becomes part of the SQL, so write it with a ? for each value and pass the
    // values apart. It cannot bring an ORDER BY of its own, as one follows.
    QSqlQuery row = db.run("SELECT * FROM users WHERE " + condition + " ORDER BY id DESC", values);
    if (!row.next())
        return std::nullopt;
    return Account{.id = row.value("id").toInt(),
                   .name = row.value("name").toString(),
                   .email = row.value("email").toString(),
                   .key = row.value("key").toString(),
                   .uniqueKey = row.value("unique_key").toString()};
}

std::optional<Room> World::room(const QString &condition, const QVariantList &values)
{
    QSqlQuery row = db.run("SELECT * FROM rooms WHERE " + condition + " ORDER BY id DESC", values);
    if (!row.next())
        return std::nullopt;
    Room room{.id = row.value("id").toInt(),
              .key = row.value("key").toString(),
              .name = row.value("name").toString(),
              .joinCode = row.value("code").toString(),
              .ownerId = row.value("owner").toInt()};
    // The main space has no row and so is not among these.
    for (QSqlQuery space = db.run("SELECT name, id FROM spaces WHERE room = ?", {room.id}); space.next();)
        room.spaces[space.value("name").toString()] = space.value("id").toInt();
    return room;
}

std::optional<Card> World::card(const QString &condition, const QVariantList &values)
{
    // In the inner SELECT, `id` is the room's, but `room` is the card's, because the rooms table
    // has no column of that name.
    QSqlQuery row = db.run("SELECT *, (SELECT key FROM rooms WHERE id = room) AS room_key FROM cards WHERE "
                               + condition + " ORDER BY id DESC",
                           values);
    if (!row.next())
        return std::nullopt;
    return Card{.mediaId = row.value("media_id").toInt(),
                .feedbackId = row.value("feedback_id").toInt(),
                .pollId = row.value("poll_id").toInt(),
                .wallKind = row.value("kind").toInt(),
                .roomId = row.value("room").toInt(),
                .roomKey = row.value("room_key").toString(),
                .spaceId = row.value("space").toInt(),
                .authorId = row.value("author").toInt()};
}

// The new account has no hash yet, so hasPassword() answers false until setPassword() has run.
Account World::addAccount(const QString &name, const QString &email)
{
    Account account{.name = name, .email = email, .key = randomKey(), .uniqueKey = randomKey()};
    account.id = db.insert("INSERT INTO users (name, email, key, unique_key) VALUES (?, ?, ?, ?)",
                           {name, email, account.key, account.uniqueKey});
    return account;
}

void World::setPassword(const Account &account, const QString &password)
{
    // A fresh salt on each call gives two users with the same password different hashes.
    const QByteArray salt = QUuid::createUuid().toRfc4122();
    db.run("UPDATE users SET salt = ?, iterations = ?, hash = ? WHERE id = ?",
           {salt, m_hashIterations, digest(password, salt, m_hashIterations), account.id});
}

bool World::hasPassword(const Account &account, const QString &password)
{
    QSqlQuery row = db.run("SELECT * FROM users WHERE id = ? AND hash NOTNULL", {account.id});
    // Salt and iterations come from the row, not from the current options, so older passwords
    // still match after the option changes.
    return row.next()
           && row.value("hash")
                  == digest(password, row.value("salt").toByteArray(), row.value("iterations").toInt());
}

void World::setAvatar(const Account &account, const Media &picture)
{
    content.add(avatarFolder(account.uniqueKey), picture);
    db.run("UPDATE users SET picture = ? WHERE id = ?", {picture.name, account.id});
}

QString World::avatarUrl(const QString &uniqueKey, const QString &picture) const
{
    // Only the file name needs encoding, as addAccount() makes unique keys of hex digits and
    // hyphens.
    return picture.isEmpty() ? "" : url + avatarFolder(uniqueKey) + QUrl::toPercentEncoding(picture);
}

Room World::addRoom(const Account &owner, const QString &name, Category category, const QDateTime &time)
{
    Room room{.key = randomKey(), .name = name, .ownerId = owner.id};
    do {
        // The upper bound is exclusive, so codes run from 100000 to 999999 and always have six
        // digits. The code column is unique, hence the new draw when a code is taken.
        room.joinCode = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000));
    } while (db.exists("SELECT 1 FROM rooms WHERE code = ?", {room.joinCode}));

    room.id =
        db.insert("INSERT INTO rooms (key, name, category, code, owner, created) VALUES (?, ?, ?, ?, ?, ?)",
                  {room.key, name, int(category), room.joinCode, owner.id, w3cDate(time)});
    addMember(room.id, mainSpace, owner.id);
    return room;
}

int World::addSpace(int roomId, const Account &owner, const QString &name)
{
    const int id = db.insert("INSERT INTO spaces (room, name, owner, created) VALUES (?, ?, ?, ?)",
                             {roomId, name, owner.id, w3cDate()});
    addMember(roomId, id, owner.id);
    return id;
}

int World::addOneToOneSpace(int roomId, const Account &owner, const Account &partner)
{
    const int id = addSpace(roomId, owner, partner.name);
    // Other spaces keep the default partner 0, which tells the two sorts apart.
    db.run("UPDATE spaces SET partner = ? WHERE id = ?", {partner.id, id});
    addMember(roomId, id, partner.id);
    return id;
}

void World::addMember(int roomId, int spaceId, int userId)
{
    // The key covers user, room and space, so adding a member twice changes nothing.
    db.run("INSERT OR IGNORE INTO members VALUES (?, ?, ?)", {roomId, spaceId, userId});
}

bool World::isMember(int roomId, int spaceId, int userId)
{
    return db.exists("SELECT 1 FROM members WHERE room = ? AND space = ? AND user = ?",
                     {roomId, spaceId, userId});
}

Card World::addCard(int roomId, int spaceId, const Account &author, const Post &post)
{
    // A poll outranks a link or a file, and a post with none of the three becomes a text card.
    const WallKind kind = post.poll ? PollCard : post.link || post.media ? MediaCard : TextCard;
    const int id = db.insert(
        "INSERT INTO cards (room, space, author, kind, text, created, updated) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {roomId, spaceId, author.id, int(kind), post.text, w3cDate(post.time), w3cDate(post.time)});

    // A link has no file: its address takes the place of the media name, and width and height stay
    // 0.
    if (post.link)
        db.run("UPDATE cards SET media_kind = ?, media_name = ? WHERE id = ?",
               {int(MediaKind::Link), *post.link, id});
    // The card's id names the folder, so the row must be inserted first. The card_files trigger
    // finds the files by the same id when the card is deleted.
    if (post.media)
        attach("cards", id, QString::number(id), author, *post.media);
    if (post.poll) {
        // The values follow the column order: three for the card and its options, then five pairs
        // of answer and correctness, which makes the 13 placeholders. Changing answerCount means
        // changing the table and this statement too.
        QVariantList values{id, post.poll->multiple, post.poll->isTask};
        for (int i = 0; i < answerCount; ++i)
            values << post.poll->answers[i] << post.poll->correct[i];
        db.run("INSERT INTO polls VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", values);
    }
    // Reading the card back fills in the generated ids and the room's key.
    return card("id = ?", {id}).value();
}

void World::addComment(const Card &card, const Account &author, const Post &post)
{
    const int id = db.insert("INSERT INTO comments (card, author, text, created) VALUES (?, ?, ?, ?)",
                             {card.id(), author.id, post.text, w3cDate(post.time)});
    // The "c" keeps the files of comment 5 apart from those of card 5, and the comment_files
    // trigger relies on it.
    if (post.media)
        attach("comments", id, 'c' + QString::number(id), author, *post.media);
}

int World::vote(const Card &poll, int userId, const Choice &choice, bool wasCorrect)
{
    QVariantList values{poll.id(), userId, w3cDate(), wasCorrect};
    std::ranges::copy(choice, std::back_inserter(values));
    // The table is unique by card and user, so REPLACE drops the earlier vote, and the NULL draws
    // a new id.
    return db.insert("REPLACE INTO votes VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)", values);
}

void World::markRead(const Card &card, int userId)
{
    // This takes the newest id among all comments, which covers this card's too, as ids only grow:
    // if it is 40, comment 41 will be the first unread one. max() yields a row even when there are
    // no comments, and ifnull() then makes it 0.
    db.run("REPLACE INTO reads SELECT ?, ?, 1, ifnull(max(id), 0) FROM comments", {card.id(), userId});
}

void World::leaveWalls(int userId, int exceptRoomId, int exceptSpaceId)
{
    // Only `seen` changes, so unread comments still count in the badge. Room ids start at 1, so
    // the default exception of room 0 spares no card.
    db.run(R"(UPDATE reads SET seen = 1
              WHERE user = ? AND NOT seen AND card NOT IN (SELECT id FROM cards WHERE room = ? AND space = ?))",
           {userId, exceptRoomId, exceptSpaceId});
}

void World::attach(const QString &table, int id, const QString &folder, const Account &author,
                   const Media &media)
{
    // The folder must keep the form that the delete triggers look for, "/Apis/", the id and a
    // slash.
    content.add(QString("Content/Users/%1/Apis/%2/").arg(author.uniqueKey, folder), media);
    const QSize size = media.size();
    // `table` goes into the SQL as it is, so pass a fixed name of a table that has these four
    // columns.
    db.run("UPDATE " + table + " SET media_kind = ?, media_name = ?, width = ?, height = ? WHERE id = ?",
           {int(media.kind()), media.name, size.width(), size.height(), id});
}

} // namespace demo
