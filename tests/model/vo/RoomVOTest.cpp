/*
 * Checks what a room derives from its fields: its icon, its main space, its invite card, its
 * sorted member lists and its unread total. Rooms, spaces, cards and users are built from JSON
 * rows with short helpers, then changed through setters or by copying another row over them.
 * Several results are not live: the member lists, the owners of the spaces and the unread total
 * are checked after an explicit call that refreshes them, so the order of calls within a test
 * matters.
 */
#include "model/vo/room/RoomVO.h"

#include "assets/RoomAssets.h"
#include "controller/utils/appUtil/LaunchParams.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using namespace rows;

namespace {

// Keeps the order of the collection, so comparing the names also checks the sorting.
QStringList namesOf(const RoomVO::Members &members)
{
    QStringList names;
    for (const auto &member : members.items())
        names << member->name();
    return names;
}

} // namespace

class RoomVOTest : public QObject
{
    Q_OBJECT

private slots:
    void picksItsIcon()
    {
        const AppFixture app;
        // The category is 4 in each row, so the picture text alone decides which icon is used.
        const std::pair<QString, QString> icons[] = {{"", RoomAssets::COURSE_GROUP_ICON},
                                                     {"9", RoomAssets::ORGANIZATION_GROUP_ICON},
                                                     {"13.7", RoomAssets::SCHOOL_GROUP_ICON},
                                                     {"7", RoomAssets::OTHER_GROUP_ICON}};

        for (const auto &[picture, icon] : icons)
            QCOMPARE(as<RoomVO>(room({.category = 4, .picture = picture}))->imageSource()->source(), icon);
        // A room that was not read from a row has an icon too.
        QCOMPARE(std::make_shared<RoomVO>()->imageSource()->source(), RoomAssets::OTHER_GROUP_ICON);
    }

    void anUploadedPictureFollowsItsFields()
    {
        const AppFixture app;
        // The '#' has to be written as %23 in the address, or the rest of the file name would be
        // read as a fragment.
        const auto garden = as<RoomVO>(room({.category = 4, .picture = "a#b.png"}));
        const auto picture = garden->imageSource();
        QCOMPARE(picture->source(), LaunchParams::CONTENT_URL() + "Content/Users/key7/Courses/12/a%23b.png");
        QCOMPARE(picture->defaultSource(), RoomAssets::COURSE_GROUP_ICON);
        QVERIFY(picture->isMasked());
        const QSignalSpy changes(garden.get(), &RoomVO::imageSourceChanged);

        // The address does not use the course name, so the same image object stays in place. The
        // count of 1 further down covers both setters and shows that this one sends no signal.
        garden->setCourseName("Other");
        QCOMPARE(garden->imageSource(), picture);

        // The creator's key is a folder in the address, so a new key needs a new address.
        garden->setCreatorUniqueKey("key8");
        QCOMPARE(changes.size(), 1);
        QVERIFY(garden->imageSource()->source().contains("/key8/"));
    }

    void theMainSpaceIsNamedByTheLocaleAlone()
    {
        const FakeDevice device;
        const auto garden = std::make_shared<RoomVO>();

        // The text is loaded after the room was made, so the name must not be fixed at
        // construction.
        LocaleModel::instance().parseProperties("communitiesSpacesMenu.mainSpace=Everyone");
        // The row brings a name and a count of 4. The main space takes the count and keeps the
        // locale's name.
        garden->generalGroup()->copyProperties(*as<WallGroupVO>(space({.id = 0, .unread = 4})));

        QCOMPARE(garden->generalGroup()->groupName(), "Everyone");
        QCOMPARE(garden->generalGroup()->badgeCount(), 4);
        // A clone of the main space has no name of its own, while a clone of another space keeps
        // the one from its row.
        QCOMPARE(garden->generalGroup()->clone()->groupName(), "");
        QCOMPARE(as<WallGroupVO>(space({.id = 5}))->clone()->groupName(), "Seeds");
    }

    void showsTheInviteCardWhileItHasNoMembers()
    {
        const AppFixture app;
        // Held to show at the end that the invite card's author, "Team kamro", does not rename the
        // saved user.
        const auto creator = ApplicationModel::getAndUpdateSavedUser(as<UserVO>(user()));
        const auto garden = as<RoomVO>(room({.members = 0}));
        const auto seeds = as<WallGroupVO>(space({.id = 5}));
        seeds->wallMessages().append(as<WallMessageVO>(card()));
        garden->groups().append(seeds);

        // Called twice because a repeated update must not add a second invite card. The count
        // stays at 2, the space's own card and the invite.
        garden->updateGroupsOwner();
        garden->updateGroupsOwner();
        QCOMPARE(seeds->owner(), garden);
        QCOMPARE(seeds->wallMessages().count(), 2);
        const auto invite = seeds->wallMessages().at(0);
        // Both spaces hold the same card object, not equal copies.
        QCOMPARE(garden->generalGroup()->wallMessages().at(0), invite);
        QCOMPARE(invite->uniqueId(), "000");
        QCOMPARE(invite->user()->name(), "Team kamro");
        // The property, which is what QML reads, has to agree with the getter.
        QCOMPARE(invite->property("user").value<UserVO *>()->name(), "Team kamro");
        // Queued calls run here, so a delayed change to the saved user would show in the next
        // check.
        QCoreApplication::processEvents();
        QCOMPARE(creator->name(), "Maya");

        // With a first member the main space drops the invite at once, but the other space keeps
        // it, at 2 cards, until the owners are updated again.
        garden->copyProperties(*as<RoomVO>(room({.members = 1})));
        QVERIFY(garden->generalGroup()->wallMessages().isEmpty());
        QCOMPARE(seeds->wallMessages().count(), 2);
        garden->updateGroupsOwner();
        QCOMPARE(seeds->wallMessages().count(), 1);
    }

    void sortsItsMembersInAndOutOfTheCurrentSpace()
    {
        const AppFixture app;
        const auto garden = as<RoomVO>(room());
        garden->usersCollection().append(allAs<UserVO>(
            {user({.id = 1, .name = "ann", .status = 2}), user({.id = 2, .name = "Zed", .status = 2}),
             user({.id = 3, .name = "owner", .status = 2}), user({.id = 4, .name = "Out"}),
             user({.id = 5, .name = "Asked", .status = 1})}));
        // Without a chosen space, everyone is listed as inside. The sorting respects case, so
        // "Zed" comes before "ann".
        QCOMPARE(namesOf(garden->usersInSpace()), (QStringList{"Asked", "Out", "Zed", "ann", "owner"}));
        QCOMPARE(garden->usersOutSpace().count(), 0);

        // User 3 owns this space. The lists are filtered again by the call that follows.
        garden->setCurrentGroup(as<WallGroupVO>(space({.id = 5, .owner = 3})));
        garden->validateFilteredCollection();

        // The owner comes first, then the others with status 2 by name. "Out", who has no status
        // in the row, is outside, and "Asked" with status 1 is in neither list.
        QCOMPARE(namesOf(garden->usersInSpace()), (QStringList{"owner", "Zed", "ann"}));
        QCOMPARE(namesOf(garden->usersOutSpace()), QStringList{"Out"});
    }

    void countsWhatIsUnread()
    {
        const AppFixture app;
        const auto garden = as<RoomVO>(room());
        const QSignalSpy refreshes(garden.get(), &RoomVO::badgeValueRefreshed);
        garden->groups().append(as<WallGroupVO>(space({.id = 5, .unread = 10})));
        // The current space is a different one from the space added above, whose 10 unread
        // therefore appear as a separate term in each total.
        WallGroupVO &shown = *garden->currentGroup();
        // Without this key the card adds nothing to the sums below.
        QJsonObject uncounted = card({.id = 4});
        uncounted.remove("CourseKind");
        shown.wallMessages().append(allAs<WallMessageVO>({card({.id = 1, .isNew = true}),
                                                          card({.id = 2, .isNew = true, .unreadComments = 8}),
                                                          card({.id = 3, .unreadComments = 3}), uncounted}));

        // The loaded cards count 1 + 1 + 3 = 5: a new card counts as one, whatever its comments,
        // and a seen card counts its unread comments. The delay is what remains of the space's 7,
        // so 2.
        shown.setBadgeCount(7);
        shown.refreshBadgeCountDelay();
        QCOMPARE(shown.badgeDelay(), 2);

        // A length of 0 marks the first card as seen. It has no unread comments, so the total is 1
        // + 3 for the cards and 2 for the delay, 6 in all.
        shown.wallMessages().at(0)->setLectureLength(0);
        garden->refreshBadgeValue();
        QCOMPARE(garden->courseKind(), 6 + 10);

        // These arguments mark the new cards as seen. The second card counts nothing in this pass,
        // which leaves 3 + 2 = 5. Its 8 comments come in with the next refresh, as 8 + 3 + 2 = 13.
        garden->refreshBadgeValue(true, false);
        QCOMPARE(garden->courseKind(), 5 + 10);
        QCOMPARE(shown.wallMessages().at(1)->lectureLength(), 0);
        QCOMPARE(refreshes.size(), 2);
        // Seen, a card that was new counts the comments that the user has not read.
        garden->refreshBadgeValue();
        QCOMPARE(garden->courseKind(), 13 + 10);

        // Opening a card's comments takes off what it counted, a twin of a held card's too. One that is not
        // loaded counted in the delay.
        const auto twin = as<WallMessageVO>(card({.id = 3, .unreadComments = 3}));
        garden->markRead(*twin);
        QCOMPARE(shown.wallMessages().at(2)->courseKind(), 0);
        const auto older = as<WallMessageVO>(card({.id = 99, .isNew = true}));
        garden->markRead(*older);
        QCOMPARE(shown.badgeDelay(), 1);
        garden->refreshBadgeValue();
        // The third card now counts 0 and the delay is 1, so 8 + 0 + 1 = 9.
        QCOMPARE(garden->courseKind(), 9 + 10);
    }

    void comesBackFromTheCacheAsItWas()
    {
        const AppFixture app;
        const auto garden = as<RoomVO>(room({.members = 3, .unread = 2}));

        // Writes the room to JSON and reads it back through the same path as a row.
        const auto restored = as<RoomVO>(kit::TransformerUtil::toJson(*garden));

        QCOMPARE(restored->creatorUniqueKey(), "key7");
        QCOMPARE(restored->numberOfStudentsRegister(), 3);
        QCOMPARE(restored->creationDate(), garden->creationDate());
        // The restored room opens on its first space.
        QCOMPARE(restored->currentGroup(), restored->groups().at(0));
    }
};

KAMRO_TEST(RoomVOTest)
#include "RoomVOTest.moc"
