/*
 * Calls the demo service's operations directly as several users and checks who may do what, how
 * accounts persist, how walls and threads are paged, and how unread items, votes and memberships
 * are counted. Every test builds its own service, so the exact numbers expected here rest on the
 * data that a new service starts with and on the steps taken before each check. The helpers pull
 * single columns out of JSON tables, which lets a whole table be compared in one line.
 */
#include "demo-service/DemoService.h"
#include "support/Test.h"

#include <QTemporaryDir>

using namespace demo;
using namespace demo::people;

namespace {

// Anything that is not an array gives an empty list, while a row without the named field still
// adds an invalid value, so positions keep matching the rows.
QVariantList column(const QJsonValue &rows, const QString &name)
{
    QVariantList values;
    for (const QJsonValue &row : rows.toArray())
        values.append(row[name].toVariant());
    return values;
}

// A value that is missing or not numeric becomes 0.
QList<int> numbers(const QJsonValue &rows, const QString &name)
{
    QList<int> values;
    for (const QVariant &value : column(rows, name))
        values.append(value.toInt());
    return values;
}

// Fetches the garden's wall together with its spaces. The map is a copy, and the two entries
// inserted here replace any that the caller passed under the same names.
QJsonObject wall(DemoService &service, QVariantMap variables = {}, const QString &email = maya)
{
    variables.insert({{"CourseKey", service.room(rooms::garden).key}, {"getSpaces", 1}});
    return service.call(email, "GetCards", variables).object();
}

} // namespace

class DemoOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNotTheCallers()
    {
        DemoService service;
        const Room garden = service.room(rooms::garden);
        const int budget = garden.spaces[spaces::budget];
        const Card note = service.card(cards::text);
        // Ana puts this poll in the budget space, which Omar may not open, so his attempt below
        // has a real poll to be refused.
        const int secretPoll =
            service.call(ana, "New_AddPoolTask", {{"CourseKey", garden.key}, {"GroupId", budget}}).number();

        const std::tuple<const char *, const char *, QVariantMap> attempts[] = {
            {maya, "GetRooms", {{"KamroClientkey", service.account(maya).uniqueKey}}},
            {maya, "GetCards", {{"CourseKey", service.room(rooms::toJoin).key}}},
            {omar, "GetCards", {{"CourseKey", garden.key}, {"CardGroup", budget}}},
            {omar, "New_AddFeedback", {{"CourseKey", garden.key}, {"GroupId", budget}}},
            {omar, "New_PoolAnswers", {{"PoolId", secretPoll}}},
            {omar, "DeleteRoom", {{"CourseKey", garden.key}}},
            {omar, "EditGroup", {{"CourseKey", garden.key}, {"GroupId", garden.spaces[spaces::tools]}}},
            {omar, "New_EditMessage", note.variables()},
            {omar, "New_DeleteItem", note.variables()},
            {tom, "New_EditComm", {{"CommId", 1}}},
        };
        for (const auto &[email, operation, variables] : attempts) {
            const Response response = service.call(email, operation, variables);
            // The status has to be exactly 403, so an operation that fails for another reason,
            // such as 404, does not pass as a refusal.
            QVERIFY2(response.status == 403, operation);
            QVERIFY(response.object().contains("Description"));
        }
    }

    void keepsAccountsAcrossStartsWithoutTheirPasswords()
    {
        const QTemporaryDir folder;
        const QVariantMap form{
            {"FullName", "Ben Carter"}, {"Email", "ben@example.org"}, {"Password", "quince"}};
        // This service is a temporary and ends with the statement, so the store is closed before
        // its file is read and before the second service opens the same folder.
        QVERIFY(
            DemoService({.dataDir = folder.path()}).call(maya, "RegisterNew", form).text().contains(">ok<"));

        QFile store(folder.filePath("service.sqlite"));
        QVERIFY(store.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the database, so the password would be found in whatever table
        // it was written.
        QVERIFY(!store.readAll().contains("quince"));

        DemoService service({.dataDir = folder.path()});
        const auto signsIn = [&](const char *email, const char *password) {
            const Response reply =
                service.call(maya, "Newer_CheckUserNew", {{"UEmail", email}, {"Pass", password}});
            // A sign-in counts only if the reply carries the key of that very account; a reply
            // with another key or an error gives false.
            return reply.text().contains("<KamroSpecialKey>" + service.account(email).key);
        };
        QVERIFY(signsIn("Ben@example.org", "quince"));
        QVERIFY(signsIn(maya, password));
        QVERIFY(!signsIn(maya, "quince"));
        QVERIFY(!signsIn("lena.okafor@example.org", ""));
        QVERIFY(service.call(maya, "RegisterNew", form).text().contains("already registered"));
    }

    void pagesTheWallInTheOrderThatTheClientMerges()
    {
        DemoService service;
        const QJsonValue newest = wall(service).value("Cards");
        // Dropping 17 entries has to leave exactly these three, so the first page holds 20 cards
        // with the newest last.
        QCOMPARE(column(newest, "LongDescription").sliced(17),
                 QVariantList({cards::text, cards::picture, cards::poll}));
        QCOMPARE(newest[19]["ARealtimeResaultsP"], QJsonValue(false));

        QList<int> ids = numbers(newest, "Id");
        for (const int id : numbers(wall(service, {{"Paging", 1}})["Cards"], "Id"))
            ids.prepend(id);
        // Counting distinct ids catches an overlap between pages, which the sort check alone would
        // miss, as it accepts equal neighbours.
        QCOMPARE(QSet(ids.begin(), ids.end()).size(), 48);
        QVERIFY(std::ranges::is_sorted(ids));
    }

    void pagesAThreadBothWays()
    {
        DemoService service;
        const Card card = service.card(cards::longThread);
        const auto after = [&](int id) {
            return service.call(maya, "Multi_First_getComments", card.variables({{"BigId", id}}))
                .object()
                .value("Chat");
        };

        QList<int> ids = numbers(after(0), "CommentId");
        // The size is checked before each older page is fetched: 30 from the first call, 30 more,
        // then the last 6. The third round asks beyond the oldest comment, and its answer must
        // still be a list.
        for (const int expected : {30, 60, 66}) {
            QCOMPARE(ids.size(), expected);
            const Response older =
                service.call(maya, "New_Next_getComments", card.variables({{"lastId", ids[0]}}));
            for (const int id : numbers(older.array().first(), "CommentId"))
                ids.prepend(id);
        }
        QVERIFY(std::ranges::is_sorted(ids));

        QCOMPARE(service.call(omar, "New_AddComment", card.variables({{"input", "Me"}})).number(), 1);
        // With the newest known id instead of 0, only what came later is returned, here the one
        // new comment.
        QCOMPARE(column(after(ids.last()), "MessageText"), QVariantList{"Me"});
    }

    void countsWhatIsUnread()
    {
        DemoService service;
        const auto roomBadges = [&] { return numbers(service.call(maya, "GetRooms").array(), "CourseKind"); };
        const auto spaceBadges = [&] { return numbers(wall(service)["Spaces"], "BadgesCount"); };
        // Taken before any wall is fetched, since visiting a wall affects later counts. The first
        // room's 6 equals the 4 and 2 of its spaces.
        QCOMPARE(roomBadges(), QList({6, 0, 14, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(spaceBadges(), QList({4, 2, 0, 0}));
        // Asked twice on purpose: fetching the wall must not clear the badges of its spaces.
        QCOMPARE(spaceBadges(), QList({4, 2, 0, 0}));

        const Card picture = service.card(cards::picture);
        service.call(maya, "Multi_First_getComments", picture.variables());
        service.call(maya, "New_AddComment", picture.variables({{"input", "Mine never counts"}}));
        // Opening the thread takes the first space from 4 to 1, and Maya's own comment adds
        // nothing.
        QCOMPARE(spaceBadges(), QList({1, 2, 0, 0}));

        // Once its wall is left, the poll counts with its two comments by others.
        QCOMPARE(roomBadges().first(), 4);
    }

    void holdsOneVoteForEachUser()
    {
        DemoService service;
        const Card poll = service.card(cards::openPoll);
        const auto vote = [&](const QVariantMap &answers) {
            return service.call(maya, "New_InsertPoolAnser2", poll.variables(answers));
        };
        QCOMPARE(service.call(maya, "DidAnswerPool", poll.variables()).text(), "0");
        // Two answers at once are refused. This comes before the valid votes, so the row count
        // below also shows that nothing of it was stored.
        QCOMPARE(vote({{"Answer1", true}, {"Answer2", true}}).status, 400);

        vote({{"Answer1", true}});
        const int id = vote({{"Answer2", true}}).number();
        QCOMPARE(service.call(maya, "DidAnswerPool", poll.variables()).number(), id);
        const QJsonValue table =
            service.call(omar, "New_PoolAnswers", poll.variables()).object().value("Table");
        // Five rows, the last being Maya's with her second choice. Had her first vote been kept
        // beside it, there would be six.
        QCOMPARE(column(table, "Answer2"), QVariantList({false, false, false, true, true}));
        QCOMPARE(table[4]["Cid"].toInt(), service.account(maya).id);
    }

    void followsARoomFromCreationToDeletion()
    {
        DemoService service;
        QVERIFY(service.call(maya, "AddNewKamro", {{"fttle", "Choir"}, {"cat", 1}}).number() > 0);
        const Room room = service.room("Choir");
        const auto call = [&](const char *email, const char *operation, QVariantMap variables = {}) {
            // Sets the room's key last, so it overrides a CourseKey in the given variables.
            variables["CourseKey"] = room.key;
            return service.call(email, operation, variables);
        };
        QCOMPARE(call(omar, "joinaroom", {{"code", "1"}}).text(), "-1");
        QCOMPARE(call(omar, "joinaroom", {{"code", room.joinCode}}).text(), room.key);
        // Maya created the room and Omar has joined, yet the number is 1: the creator is not
        // counted.
        QCOMPARE(numbers(call(omar, "New_GetRoomOne").array(), "NumberOfStudentRegister"), QList{1});

        const int altos = numbers(call(maya, "AddGroup", {{"NameGroup", "Altos"}}).array(), "Id").first();
        // The space's id is given under both names so that one map serves all three operations
        // below.
        const QVariantMap membership{
            {"GroupId", altos}, {"CardGroup", altos}, {"Jclient", service.account(omar).id}};
        for (const auto &[operation, status] : {std::pair{"JoinToSpace", 2}, {"UnJoinSpace", 0}}) {
            call(maya, operation, membership);
            // Maya's row comes first and stays at 2. Omar's goes to 2 on joining and to 0 on
            // leaving, but he remains in the list.
            QCOMPARE(numbers(call(maya, "GetMembersListForRoom_Group", membership).array(), "Status"),
                     QList({2, status}));
        }

        const auto oneToOne = [&](const char *email, const char *other) {
            return call(email, "CreateSpaceOneonOne", {{"WithClientkey", service.account(other).uniqueKey}})
                .object();
        };
        const QJsonObject mayas = oneToOne(maya, omar);
        const QJsonObject omars = oneToOne(omar, maya);
        // Whoever asks second gets the space that already exists, and each sees it under the
        // other's name. Altos is absent from Omar's list because he has left it.
        QCOMPARE(mayas["groupID"], omars["groupID"]);
        QCOMPARE(column(mayas["Spaces"], "GroupName"), QVariantList({"", "Altos", "Omar Haddad"}));
        QCOMPARE(column(omars["Spaces"], "GroupName"), QVariantList({"", "Maya Levin"}));

        call(omar, "New_AddLinkH", {{"input", "Score"}, {"Linkk", "https://example.org/a"}});
        const QVariantMap change = service.card("Score").variables({{"NewLink", "https://example.org/b"}});
        QCOMPARE(column(call(omar, "New_EditMessage", change).array(), "MeadiaName"),
                 QVariantList{"https://example.org/b"});

        // The creator cannot leave, while Omar can. He is then refused with 403 because the room
        // still exists; after its deletion the answer is 404.
        QCOMPARE(call(maya, "UnRegisterToGroup").text(), "0");
        QCOMPARE(call(omar, "UnRegisterToGroup").text(), "1");
        QCOMPARE(call(omar, "GetCards").status, 403);
        QCOMPARE(call(maya, "DeleteRoom").text(), "1");
        QCOMPARE(call(maya, "GetCards").status, 404);
    }
};

KAMRO_TEST(DemoOperationsTest)
#include "DemoOperationsTest.moc"
