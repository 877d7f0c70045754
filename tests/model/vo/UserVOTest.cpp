/*
 * Checks that a user read from a row can be copied into another object, and that users are
 * compared by id.
 */
#include "model/vo/UserVO.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "model/vo/CategoryVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using namespace rows;

class UserVOTest : public QObject
{
    Q_OBJECT

private slots:
    void isReadFromARowAndCopiedWhole()
    {
        const AppFixture app;
        const auto copy = std::make_shared<UserVO>();

        copy->copyProperties(*as<UserVO>(user({.status = 2, .more = {{"MainPic", "a/b.png"}}})));
        // Copying from an object of another type must change nothing: the id stays 7 and does not
        // become 4.
        copy->copyProperties(*as<CategoryVO>({{"SubjectId", 4}}));

        QCOMPARE(copy->id(), "7");
        QCOMPARE(copy->name(), "Maya");
        QCOMPARE(copy->status(), 2);
        QCOMPARE(copy->role(), 1);
        // The slash in the file name is encoded, so it adds no folder.
        QCOMPARE(copy->avatar(), LaunchParams::CONTENT_URL() + "/Content/Users/key7/Images/a%2Fb.png");
        QVERIFY(copy->equals(as<CategoryVO>({{"SubjectId", 7}}).get()));
        QVERIFY(!copy->equals(nullptr));
    }
};

KAMRO_TEST(UserVOTest)
#include "UserVOTest.moc"
