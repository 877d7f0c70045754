/*
 * Drives a list in a staged window and checks which row stays where as rows arrive, resize, reload
 * or get dragged. Scene feeds numbered rows through an ObservableList that the list reads as its
 * model. The tests then compare scene positions: endsWith waits until a row sits at the bottom,
 * while topOf settles the stage first and reads a row's top once.
 */
#include "kit/collections/ObservableList.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

// A list of rows of unequal heights, each named by its number.
struct Scene
{
    // Rows are numbered from 100, so Scene(40) holds 100 to 139 and the next index to append at is
    // 40. Heights follow the number: 100 gives 60, and 139 gives 60 + 4 * 35 = 200.
    explicit Scene(int count)
    {
        list = stage.show(R"(MobileActionList {
            anchors.fill: parent
            spacing: 6
            topMargin: 8
            bottomMargin: 8
            emptyText: "Nothing yet"
            property int followedRow: -1
            followsArrival: row => row === followedRow
            actionContent: Item { height: 50 }
            delegate: Item {
                required property QtObject item
                objectName: item.objectName
                width: 360
                height: 60 + Number(objectName) % 5 * 35
            }
        })",
                          {{"model", QVariant::fromValue<QObject *>(&rows)}});
        for (int number = 100; number < 100 + count; ++number)
            insert(rows.count(), number);
        stage.settle();
    }

    void insert(int index, int number)
    {
        const auto row = std::make_shared<kit::ValueObject>();
        row->setObjectName(QString::number(number));
        rows.insert(index, row);
    }

    void scrollToTop()
    {
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        stage.settle();
    }

    // NaN for a row that is out of sight.
    double topOf(const QString &name)
    {
        stage.settle();
        const QQuickItem *row = stage.item(name);
        return row ? row->mapToScene({}).y() : qQNaN();
    }

    // The 8 is the list's bottomMargin. The comparison is exact, so a list still on its way to the
    // end does not pass until it has come to rest there.
    bool endsWith(const QString &name)
    {
        return stage.waitUntil([&] {
            const QQuickItem *row = stage.item(name);
            return row && row->mapToScene({0, row->height()}).y() == list->height() - 8;
        });
    }

    // The order matters: members are destroyed in reverse, so the stage goes before the rows that
    // its list holds by plain pointer.
    AppFixture app;
    kit::ObservableList<kit::ValueObject> rows;
    Stage stage;
    QQuickItem *list;
};

} // namespace

class MobileActionListTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheEndWhileItIsInView()
    {
        Scene scene(0);
        QVERIFY(scene.stage.sees("=Nothing yet"));

        for (int number = 100; number < 140; ++number)
            scene.insert(scene.rows.count(), number);
        QVERIFY(scene.endsWith("139"));

        scene.insert(40, 144);
        QVERIFY(scene.endsWith("144"));
        scene.stage.resize(360, 400);
        QVERIFY(scene.endsWith("144"));
        // The last row grows from 200 to 300 in place, with no change to the model.
        scene.stage.item("144")->setHeight(300);
        QVERIFY(scene.endsWith("144"));
    }

    void keepsTheReadersPlace()
    {
        Scene scene(20);
        scene.scrollToTop();
        const double place = scene.topOf("100");
        // Also rules out NaN, which fails any such comparison, so the later checks compare real
        // positions.
        QVERIFY(place >= 50);

        for (int number = 99; number > 40; --number)
            scene.insert(0, number);
        QCOMPARE(scene.topOf("100"), place);

        // One row is added past the end and one before the start, and neither may move row 100.
        scene.insert(scene.rows.count(), 120);
        scene.insert(0, 40);
        QCOMPARE(scene.topOf("100"), place);

        // A row that is to be followed is brought into sight.
        scene.list->setProperty("followedRow", scene.rows.count());
        // The index to follow is set beforehand, as the count before an append is the index that
        // the new row gets.
        scene.insert(scene.rows.count(), 900);
        QVERIFY(scene.endsWith("900"));
    }

    void aHardRefreshOrNewContentReturnsToTheEnd()
    {
        Scene scene(40);
        scene.scrollToTop();
        emit scene.rows.hardRefresh();
        QVERIFY(scene.endsWith("139"));

        scene.scrollToTop();
        scene.rows.clear();
        for (int number = 200; number < 230; ++number)
            scene.insert(scene.rows.count(), number);
        QVERIFY(scene.endsWith("229"));
    }

    void aDragLetsGoOfTheEnd()
    {
        Scene scene(40);
        scene.stage.drag("136", {0, 250});
        const double place = scene.topOf("134");
        // Moves the content by a single pixel after the drag, so row 134 should stand at place - 1
        // and a list that snapped back to any earlier position would show.
        scene.list->setProperty("contentY", scene.list->property("contentY").toDouble() + 1);

        scene.insert(40, 140);

        QCOMPARE(scene.topOf("134"), place - 1);
        QVERIFY(!scene.stage.item("140"));
    }
};

KAMRO_TEST(MobileActionListTest)
#include "MobileActionListTest.moc"
