/*
 * Checks which rows a list model announces, how long a removed item lives, and how a filtered,
 * sorted list follows its source. Each letter of a short string becomes the name of one item, so
 * whole lists can be compared as text through named() and namesOf(). Two of the tests attach a
 * QAbstractItemModelTester before the first change, so that it sees every later signal.
 */
#include "kit/collections/FilteredList.h"
#include "support/Test.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace kit;

namespace {

Items<ValueObject> named(const QString &letters)
{
    Items<ValueObject> items;
    for (const QChar letter : letters)
        items.emplace_back(std::make_shared<ValueObject>())->setObjectName(letter);
    return items;
}

QString namesOf(const Items<ValueObject> &items)
{
    QString names;
    for (const auto &item : items)
        names += item->objectName();
    return names;
}

bool isCapital(const ValueObject &item)
{
    return item.objectName().isUpper();
}

} // namespace

class ObservableListTest : public QObject
{
    Q_OBJECT

private slots:
    void announcesRunsOfRowsAtOnce()
    {
        ObservableList<ValueObject> list;
        const QAbstractItemModelTester tester(&list);
        const QSignalSpy insertions(&list, &QAbstractItemModel::rowsInserted);
        const QSignalSpy removals(&list, &QAbstractItemModel::rowsRemoved);

        list.append(named("ABcDEfgH"));
        // The capitals stand in three runs, AB, DE and H, so five items leave in three
        // announcements.
        QCOMPARE(list.removeIf(isCapital), 5);
        // Assigning the items that the list already holds must announce nothing, or the counts
        // below would rise.
        list.assign(list.items());

        QCOMPARE(namesOf(list.items()), "cfg");
        QCOMPARE(insertions.size(), 1);
        QCOMPARE(removals.size(), 3);
    }

    void aRemovedItemOutlivesItsRowOnlyIfAViewHasSeenTheList()
    {
        ObservableList<ValueObject> list;
        list.append(named("ab"));
        const std::weak_ptr first = list.at(0);
        const std::weak_ptr second = list.at(1);

        list.removeAt(0);
        // Reading the item through its role is what keeps it alive after its row goes; the first
        // item was removed before any such read.
        list.data(list.index(0), ObservableListModel::ITEM_ROLE);
        list.removeAt(0);

        QVERIFY(first.expired());
        QVERIFY(!second.expired());
    }

    void aFilteredListFollowsItsSource()
    {
        ObservableList<ValueObject> list;
        FilteredList<ValueObject> capitals(
            list, isCapital, [](const auto &a, const auto &b) { return a.objectName() < b.objectName(); });
        const QAbstractItemModelTester tester(&capitals);

        list.append(named("CbAd"));
        QCOMPARE(namesOf(capitals.items()), "AC");

        list.at(1)->setObjectName("B");
        list.at(2)->setObjectName("Z");
        // Renaming an item changes no row of the source. After the refresh b counts as B, and A
        // has moved to the end as Z.
        capitals.refresh();
        QCOMPARE(namesOf(capitals.items()), "BCZ");
    }
};

KAMRO_TEST(ObservableListTest)
#include "ObservableListTest.moc"
