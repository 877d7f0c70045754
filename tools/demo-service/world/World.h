#pragma once

#include "demo-service/Options.h"
#include "demo-service/Records.h"
#include "demo-service/world/ContentStore.h"
#include "demo-service/world/PushHub.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <array>
#include <optional>

namespace demo {

Q_DECLARE_LOGGING_CATEGORY(lcService)

constexpr int mainSpace = 0;
constexpr int answerCount = 5;
using Choice = std::array<bool, answerCount>;

enum class Category {
    Other = 0,
    Club = 1,
    Community = 3,
    Course = 4,
    Organization = 9,
    Project = 11,
    School = 13
};

// A poll's answers and options. A task is a poll whose answers are given.
struct Poll
{
    std::array<QString, answerCount> answers;
    Choice correct{};
    bool multiple = false;
    bool isTask = false;

    static Poll task() { return {.answers = {"Done", "Not yet"}, .isTask = true}; }
};

// What a user writes: a card, or with no link and no poll also a comment.
struct Post
{
    QString text;
    std::optional<QString> link;
    std::optional<Media> media;
    std::optional<Poll> poll;
    QDateTime time = QDateTime::currentDateTimeUtc();
};

// The service's state, with the look-ups and changes that operations and seeding share. It checks no rights.
class World
{
public:
    World(const QString &address, const Options &options);

    // The newest record that meets an SQL condition on its table.
    std::optional<Account> account(const QString &condition, const QVariantList &values);
    std::optional<Room> room(const QString &condition, const QVariantList &values);
    std::optional<Card> card(const QString &condition, const QVariantList &values);

    Account addAccount(const QString &name, const QString &email);
    void setPassword(const Account &account, const QString &password);
    bool hasPassword(const Account &account, const QString &password);
    void setAvatar(const Account &account, const Media &picture);
    // Empty for a user without a picture.
    QString avatarUrl(const QString &uniqueKey, const QString &picture) const;

    Room addRoom(const Account &owner, const QString &name, Category category,
                 const QDateTime &time = QDateTime::currentDateTimeUtc());
    int addSpace(int roomId, const Account &owner, const QString &name);
    int addOneToOneSpace(int roomId, const Account &owner, const Account &partner);
    void addMember(int roomId, int spaceId, int userId);
    bool isMember(int roomId, int spaceId, int userId);

    Card addCard(int roomId, int spaceId, const Account &author, const Post &post);
    void addComment(const Card &card, const Account &author, const Post &post);
    // Replaces the user's earlier vote, and answers the id of the new one.
    int vote(const Card &poll, int userId, const Choice &choice, bool wasCorrect = false);

    void markRead(const Card &card, int userId);
    // The cards sent to the user stop being new, except on the wall where the user is now.
    void leaveWalls(int userId, int exceptRoomId = 0, int exceptSpaceId = 0);

    const QString url;
    Database db;
    ContentStore content;
    PushHub push;

private:
    void attach(const QString &table, int id, const QString &folder, const Account &author,
                const Media &media);

    int m_hashIterations;
};

QString w3cDate(const QDateTime &time = QDateTime::currentDateTimeUtc());
QString randomKey();

} // namespace demo
