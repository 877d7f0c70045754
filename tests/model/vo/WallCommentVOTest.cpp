/*
 * Checks a comment's media addresses, its author and its edit buffer. New rows are copied over a
 * comment that is already in use, and its addresses have to change with them. Authors are shared
 * objects, so a name that arrives with a comment also shows on the author's cards.
 */
#include "model/vo/comment/WallCommentVO.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using namespace rows;

class WallCommentVOTest : public QObject
{
    Q_OBJECT

private slots:
    void itsAddressesFollowItsMedia()
    {
        const AppFixture app;
        const QString root = LaunchParams::CONTENT_URL();
        // Media kind 5 is a plain text comment, so it has no file to download.
        const auto reply = as<WallCommentVO>(comment({.mediaKind = 5}));
        QCOMPARE(reply->getCommentType(), "text");
        QCOMPARE(reply->downloadingLink(), "");
        const QSignalSpy changes(reply.get(), &WallCommentVO::mediaChanged);

        // The preview of a video replaces both suffixes, so "a b.mov.mp4" gives "a b.jpg", while
        // the download keeps the full name.
        reply->copyProperties(*as<WallCommentVO>(comment({.mediaKind = 6, .file = "a b.mov.mp4"})));
        QVERIFY(!changes.isEmpty());
        QCOMPARE(reply->mediaPreviewFileName(), "a b.jpg");
        QCOMPARE(reply->previewLink(), root + "Content/Users/key7/Apis/1/a%20b.jpg");
        QCOMPARE(reply->downloadingLink(), root + "/Content/Users/key7/Apis/1/a%20b.mov.mp4");

        // The preview of an image keeps its suffix and gets a prefix instead.
        reply->copyProperties(*as<WallCommentVO>(comment({.mediaKind = 4, .file = "p.png"})));
        QCOMPARE(reply->previewLink(), root + "Content/Users/key7/Apis/1/Small_p.png");
    }

    void sharesItsAuthorWithTheirCards()
    {
        const AppFixture app;
        // The author is held while the card itself is dropped. The comment below must find this
        // same object and rename it.
        const auto author = as<WallMessageVO>(card())->user();

        QCOMPARE(as<WallCommentVO>(comment({.authorName = "Maya Levi"}))->user(), author);
        QCOMPARE(author->name(), "Maya Levi");
        QCOMPARE(author->avatar(), LaunchParams::CONTENT_URL() + "/Content/Users/key7/Images/IconBme.png");
    }

    void isEditedAsACopy()
    {
        const AppFixture app;
        const auto shown = as<WallCommentVO>(comment({.id = 9, .mediaKind = 6}));

        const auto buffer = ChangeCommentVO::createFromComment(shown.get());
        // The edit goes to the buffer's own comment. The shown comment and the buffer's
        // description keep the old text.
        buffer->commentVO()->setMessageText("Changed");

        QCOMPARE(buffer->type(), "video");
        QCOMPARE(buffer->description(), "Nice");
        QCOMPARE(buffer->commentVO()->commentId(), 9);
        QVERIFY(!buffer->isNewMessage());
        QCOMPARE(shown->messageText(), "Nice");
        QVERIFY(!ChangeCommentVO::createFromComment(nullptr));
    }
};

KAMRO_TEST(WallCommentVOTest)
#include "WallCommentVOTest.moc"
