/*
 * Checks two QML row types against who owns a space and who is looking at it. Each test builds a
 * space from plain ids, puts one row on a stage and then looks up child items by object name or by
 * text, where a missing item means the row does not offer that action. The viewer is the same user
 * throughout, so the cases vary only the space id, the owner and the member. Id 0 stands for the
 * main space, which follows rules of its own.
 */
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/vo/UserVO.h"
#include "model/vo/space/WallGroupVO.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

namespace {

constexpr int VIEWER = 7;

// The rows of the spaces menu and of the members panel, as the signed-in user sees them.
struct Rows
{
    // Members are constructed before this body runs, so the fixture is already in place when the
    // viewer's id is set. The rows read it afterwards, so it has to be set before anything is
    // shown.
    Rows() { ApplicationModel::instance().userInfo()->setKamroClientId(QString::number(VIEWER)); }

    // The row receives only a raw pointer. The copy kept in shown keeps the space alive once the
    // caller's temporary is gone, which matters for a call such as showSpace(spaceOf(5, 8)).
    QQuickItem *showSpace(const std::shared_ptr<WallGroupVO> &space, bool isSelected = false)
    {
        shown = space;
        return stage.show("GroupItemRenderer { width: 248 }",
                          {{"item", QVariant::fromValue(space.get())}, {"isSelected", isSelected}});
    }

    // Both the member and the space go in as raw pointers, so this struct holds on to both for as
    // long as the row may read them.
    QQuickItem *showMember(const std::shared_ptr<WallGroupVO> &space, int memberId)
    {
        shown = space;
        member = rows::as<UserVO>(rows::user({.id = memberId, .name = "Ana", .status = 2}));
        return stage.show("UserRenderer { width: 268 }", {{"member", QVariant::fromValue(member.get())},
                                                          {"space", QVariant::fromValue(space.get())}});
    }

    const AppFixture app;
    Stage stage;
    std::shared_ptr<WallGroupVO> shown;
    std::shared_ptr<UserVO> member;
};

std::shared_ptr<WallGroupVO> spaceOf(int id, int owner, int unread = 0)
{
    return rows::as<WallGroupVO>(rows::space({.id = id, .owner = owner, .unread = unread}));
}

} // namespace

class SpaceRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheOwnerOfASpaceOtherThanTheMainOneMayRenameIt_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("owner");
        QTest::addColumn<bool>("canRename");
        QTest::newRow("own space") << 5 << VIEWER << true;
        QTest::newRow("someone else's") << 5 << 8 << false;
        QTest::newRow("the main space, owned") << 0 << VIEWER << false;
    }

    // Each data row also carries 3 unread messages, so the badge is checked with and without the
    // rename button beside it.
    void onlyTheOwnerOfASpaceOtherThanTheMainOneMayRenameIt()
    {
        QFETCH(int, id);
        QFETCH(int, owner);
        Rows rows;
        rows.showSpace(spaceOf(id, owner, 3));
        QTEST(rows.stage.item("changeSpace") != nullptr, "canRename");
        QVERIFY(rows.stage.sees("unread/=3"));
        // The badge's left edge in the scene plus its width gives its right edge, expected at 248
        // - 29 = 219 whether or not the row can be renamed.
        QCOMPARE(rows.stage.item("unread")->mapToScene({}).x() + rows.stage.item("unread")->width(),
                 248 - 29);
        // Exactly one of the two titles may exist: the space's own name for a non-zero id, the
        // localized main space title for id 0.
        QCOMPARE(rows.stage.item("=Seeds") != nullptr, id != 0);
        QCOMPARE(rows.stage.item("=" + localeText("mobile.communitiesSpacesMenu.mainSpace")) != nullptr,
                 id == 0);
    }

    void theSelectedRowsBadgeTurnsRed()
    {
        Rows rows;
        QQuickItem *row = rows.showSpace(spaceOf(5, 8, 2), true);
        QCOMPARE(rows.stage.item("unread")->property("color").value<QColor>(), QColor("#E06055"));
        // Changing the property on the living row shows that the colour follows the selection and
        // is not just set once at creation.
        row->setProperty("isSelected", false);
        QCOMPARE(rows.stage.item("unread")->property("color").value<QColor>(), QColor("#474F59"));
    }

    // The status button needs three things at once: the viewer owns the space, the member is
    // someone else, and the id is not 0. The admin badge depends on the member being the owner.
    // The last row differs from the first only in the space id, and that alone removes the button.
    void onlyTheSpacesOwnerChangesWhoIsInIt_data()
    {
        QTest::addColumn<int>("spaceId");
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("isAdmin");
        QTest::addColumn<bool>("hasStatusButton");
        QTest::newRow("another member, in the viewer's space") << 5 << VIEWER << 8 << false << true;
        QTest::newRow("the viewer, as its owner") << 5 << VIEWER << VIEWER << true << false;
        QTest::newRow("the owner of another's space") << 5 << 8 << 8 << true << false;
        QTest::newRow("a member of another's space") << 5 << 8 << 9 << false << false;
        QTest::newRow("a member of the main space") << 0 << VIEWER << 8 << false << false;
    }

    void onlyTheSpacesOwnerChangesWhoIsInIt()
    {
        QFETCH(int, spaceId);
        QFETCH(int, owner);
        QFETCH(int, member);
        Rows rows;
        rows.showMember(spaceOf(spaceId, owner), member);
        QVERIFY(rows.stage.sees("=Ana"));
        QTEST(rows.stage.item("admin") != nullptr, "isAdmin");
        QTEST(rows.stage.item("changeUserSpaceStatus") != nullptr, "hasStatusButton");

        // A gap and the inset from the edge, with no room kept for a badge that is not there.
        const QString rightmost = rows.stage.item("admin") ? "admin" : "changeUserSpaceStatus";
        // The right edge must lie at 268 - 16 = 252. The two rows with neither badge nor button
        // find no item here and skip the check.
        if (const QQuickItem *item = rows.stage.item(rightmost))
            QCOMPARE(item->mapToScene({item->width(), 0}).x(), 268 - 16);
    }
};

KAMRO_TEST(SpaceRowsTest)
#include "SpaceRowsTest.moc"
