/*
 * Checks the helpers that search, measure and merge the app's observable lists, and the room and
 * card parsing that works with them. A merge goes by key: a held object with the same key is
 * updated and keeps its place, and new ones go to the end. Whether objects that the reply lacks
 * are removed depends on the call. The tests build rows as the service would send them, merge them
 * one or more times, and compare both contents and object identity.
 */
#include "controller/utils/CollectionUtil.h"

#include "controller/utils/parse/CardsParseUtils.h"
#include "controller/utils/parse/RoomParseUtils.h"
#include "model/vo/card/poll/PollVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using namespace rows;

namespace {

// Counts every signal of the objects that it watches.
class Signals
{
public:
    void watch(const QObject &object)
    {
        const QMetaObject &type = *object.metaObject();
        // Counting from index 0 takes in the inherited signals as well, so a list is also watched
        // for the changes that its model base class announces.
        for (int index = 0; index < type.methodCount(); ++index) {
            if (type.method(index).methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(&object, type.method(index)));
        }
    }

    // Gives the names and not just a number, so that a failed comparison can tell which signals
    // fired. An empty list means that nothing was emitted.
    QByteArrayList emitted() const
    {
        QByteArrayList names;
        for (const auto &spy : m_spies) {
            if (!spy->isEmpty())
                names << spy->signal();
        }
        return names;
    }

private:
    // Held by pointer because a QSignalSpy is a QObject, which cannot be copied or moved when the
    // vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The getter is a member function; std::invoke calls it through the list's shared pointers.
template<class T>
QStringList textsOf(const kit::ObservableList<T> &list, auto getter)
{
    QStringList texts;
    for (const auto &item : list)
        texts << std::invoke(getter, item);
    return texts;
}

// Works in two steps, as a real load does: the rows first become objects, with those in held
// reused by their CourseId, and then held is brought in line with the result.
void loadRooms(kit::ObservableList<RoomVO> &held, const QJsonArray &reply)
{
    RoomParseUtils::synchronizationRooms(
        CollectionUtil::getVOCollection(reply, held, &RoomVO::courseId, "CourseId"), held);
}

} // namespace

class CollectionUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAKeyWhetherItIsANumberOrAText()
    {
        const AppFixture app;
        kit::ObservableList<UserVO> users;
        users.append(allAs<UserVO>({user({.id = 3}), user({.id = 12})}));
        kit::ObservableList<WallGroupVO> spaces;
        spaces.append(as<WallGroupVO>(space({.id = 12})));

        QCOMPARE(CollectionUtil::getObjectById(users, 12), users.at(1));
        QCOMPARE(CollectionUtil::getObjectById(spaces, "12", &WallGroupVO::groupId), spaces.at(0));
        QVERIFY(!CollectionUtil::getObjectById(users, 1));

        // The first call removes the user. The second finds none, which the false lets pass in
        // silence, while by default a missing id throws.
        CollectionUtil::removeItemById(users, "3");
        CollectionUtil::removeItemById(users, "3", false);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, CollectionUtil::removeItemById(users, "3"));
        QCOMPARE(textsOf(users, &UserVO::id), QStringList{"12"});
    }

    void findsTheExtremesOfWholeNumbers()
    {
        const AppFixture app;
        kit::ObservableList<WallCommentVO> comments;
        const auto largest = [&] {
            return CollectionUtil::getMaxParameterByProperty(comments, &WallCommentVO::commentId);
        };
        const auto smallest = [&] {
            return CollectionUtil::getMinParameterByProperty(comments, &WallCommentVO::commentId);
        };
        // An empty list gives 0 for both and does not throw.
        QCOMPARE(largest(), 0);
        QCOMPARE(smallest(), 0);

        comments.append(allAs<WallCommentVO>({comment({.id = 7}), comment({.id = 9}), comment({.id = 3})}));
        QCOMPARE(largest(), 9);
        QCOMPARE(smallest(), 3);

        // A fraction, an unset id and a number beyond the 32-bit range are refused. Each value is
        // checked, not just the result: with 2.5 in the list the largest would be 7, and the call
        // still throws.
        for (const double value : {2.5, kit::UNSET, 3e9}) {
            comments.at(1)->setCommentId(value);
            QVERIFY_THROWS_EXCEPTION(std::domain_error, largest());
        }
    }

    void mergeKeepsTheHeldObjectsInTheirPlaces()
    {
        const AppFixture app;
        kit::ObservableList<RoomVO> held;
        loadRooms(held, {room({.id = 1}), room({.id = 2}), room({.id = 3, .name = "Three"})});
        const auto kept = held.at(0);
        // Set up after the first load, so it counts only the insertions of the second.
        const QSignalSpy insertions(&held, &QAbstractItemModel::rowsInserted);

        // Of two rows with one key, a held object ends with the later and a new one with the earlier.
        loadRooms(held, {room({.id = 5, .name = "Five"}), room({.id = 3, .name = "Three"}), room({.id = 1}),
                         QJsonValue(), room({.id = 1, .name = "One"}), room({.id = 4, .name = "Four"}),
                         room({.id = 5})});

        // Room 2 is missing from the reply and goes; 1 and 3 keep their order although the reply
        // turns it round; 5 and 4 follow in the order of the reply. The null row is skipped.
        QCOMPARE(textsOf(held, &RoomVO::courseName), (QStringList{"One", "Three", "Five", "Four"}));
        QCOMPARE(held.at(0), kept);
        // Both new rooms arrive in a single insertion, so a view is told once.
        QCOMPARE(insertions.size(), 1);

        loadRooms(held, {});
        QVERIFY(held.isEmpty());
    }

    void convertsOneRowWithoutAddingIt()
    {
        const AppFixture app;
        kit::ObservableList<RoomVO> held;
        loadRooms(held, {room({.id = 1})});
        const auto convert = [&](const QJsonValue &row) {
            return CollectionUtil::convertObjectToVO(row, held, &RoomVO::courseId, "CourseId");
        };

        // A known id gives back the held object itself, a new id a fresh object that stays out of
        // the list, and a null row a null pointer.
        QCOMPARE(convert(room({.id = 1, .members = 0})), held.at(0));
        QCOMPARE(held.at(0)->generalGroup()->wallMessages().count(), 1); // updated: the invite card is there
        QCOMPARE(convert(room({.id = 2}))->courseId(), "2");
        QCOMPARE(held.count(), 1);
        QVERIFY(!convert({}));
    }

    void matchesCardsByTheirThreeIds()
    {
        const AppFixture app;
        kit::ObservableList<WallMessageVO> wall;
        const QJsonObject first =
            card({.id = 1, .kind = Card::Poll, .text = "A", .more = {{"MediaId", 100}}});
        const QJsonObject second = card({.id = 101, .kind = Card::Poll, .text = "B"});

        CardsParseUtils::syncMessagesCollections(wall, allAs<WallMessageVO>({first, second, second}));
        // Two entries remain, as the repeated card is merged with itself. Both show 10100, one
        // from id 1 with media 100 and one from id 101, so this text alone cannot tell cards
        // apart.
        QCOMPARE(textsOf(wall, &WallMessageVO::uniqueId), (QStringList{"10100", "10100"}));

        // By default, cards that the reply lacks stay on the wall; with true, as in the next call,
        // they are removed.
        CardsParseUtils::syncMessagesCollections(wall, allAs<WallMessageVO>({card({.text = "C"})}));
        QCOMPARE(textsOf(wall, &WallMessageVO::longDescription), (QStringList{"A", "B", "C"}));

        CardsParseUtils::syncMessagesCollections(wall, allAs<WallMessageVO>({second}), true);
        QCOMPARE(textsOf(wall, &WallMessageVO::longDescription), QStringList{"B"});
    }

    void anUnchangedReplyEmitsNothing()
    {
        const AppFixture app;
        kit::ObservableList<RoomVO> rooms;
        kit::ObservableList<WallMessageVO> wall;
        const auto load = [&] {
            // With no members the main space gets its invite card, so the check also covers a card
            // that does not come from the reply.
            loadRooms(rooms, {room({.picture = "pic.png", .members = 0})});
            CollectionUtil::syncCollections(rooms.at(0)->groups(), allAs<WallGroupVO>({space()}),
                                            &WallGroupVO::groupId);
            CardsParseUtils::syncMessagesCollections(
                wall, allAs<WallMessageVO>({card({.kind = Card::Poll, .answers = {"Yes", "No"}})}), true);
        };
        // The first load fills the lists and is bound to emit, so watching starts only after it;
        // the same reply is then loaded again.
        load();

        Signals all;
        const WallGroupVO &mainSpace = *rooms.at(0)->generalGroup();
        for (const QObject *object : std::initializer_list<const QObject *>{
                 &rooms, rooms.at(0).get(), &mainSpace, &mainSpace.wallMessages(), &wall, wall.at(0).get(),
                 wall.at(0)->pollVO().get()})
            all.watch(*object);
        load();

        QCOMPARE(all.emitted(), QByteArrayList());
    }
};

KAMRO_TEST(CollectionUtilTest)
#include "CollectionUtilTest.moc"
