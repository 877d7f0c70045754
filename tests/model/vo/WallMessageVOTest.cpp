/*
 * Checks a wall card, the request that loads its comments and the buffer in which it is edited.
 * The kind in a row decides the card's type and addresses, which id field a load request fills,
 * and what the buffer requires before it is valid. Cards are updated by copying a newer row over
 * the held object, so the tests watch which parts are replaced and which stay, and whether QML
 * bindings follow.
 */
#include "model/vo/card/WallMessageVO.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace rows;

class WallMessageVOTest : public QObject
{
    Q_OBJECT

private slots:
    void hasTheTypeAndAddressesOfItsKind()
    {
        const AppFixture app;
        const QString folder = LaunchParams::CONTENT_URL() + "Content/Users/key7/Apis/1/";
        // An empty text means that no address is expected. A poll has addresses only in the row
        // that gives it a picture. In "../a?.png" the slash and the question mark are encoded, so
        // the name stays one part of the path and starts no query.
        const struct
        {
            Card row;
            QString type;
            QString file;
            QString preview;
        } cases[] = {
            {{.kind = Card::Text}, "text", "", ""},
            {{.kind = Card::Poll}, "poll", "", ""},
            {{.kind = Card::Poll, .file = "p.png", .more = {{"MediaKind", 4}}},
             "poll",
             folder + "p.png",
             folder + "Small_p.png"},
            {{.kind = Card::Image, .file = "../a?.png"},
             "image",
             folder + "..%2Fa%3F.png",
             folder + "Small_..%2Fa%3F.png"},
            {{.kind = Card::Video, .file = "clip.mov.mp4"},
             "video",
             folder + "clip.mov.mp4",
             folder + "clip.jpg"},
            {{.kind = Card::File, .file = "a.pdf"}, "file", folder + "a.pdf", ""},
            {{.kind = Card::Link}, "link", "", ""},
        };

        for (const auto &[row, type, file, preview] : cases) {
            const auto message = as<WallMessageVO>(card(row));
            QCOMPARE(message->getMessageType(), type);
            QCOMPARE(message->downloadingLink(), file);
            QCOMPARE(message->previewLink(), preview);
        }
    }

    void keepsItsOwnStateThroughAMerge()
    {
        const AppFixture app;
        const auto held = as<WallMessageVO>(
            card({.kind = Card::Poll, .answers = {"Yes", "No"}, .more = {{"MessageText", "Old"}}}));
        // The poll object is held to show at the end that the merge fills it in place. Anything
        // bound to it would otherwise keep an old poll.
        const auto poll = held->pollVO();
        poll->changeAnswer(poll->answer2(), true);
        // The newer row does not set these two, and the merge must not reset them.
        held->setMuteStatus(1);
        held->commentsCollection().append(as<WallCommentVO>(comment()));

        // The second answer changes its text from "No" to "Never" but stays chosen, because the
        // choice belongs to the slot. The third answer raises the count from 2 to 3.
        held->copyProperties(
            *as<WallMessageVO>(card({.kind = Card::Poll,
                                     .text = "New",
                                     .answers = {"Yes", "Never", "Maybe"},
                                     .more = {{"MessageText", "New"}, {"ARealtimeResaultsP", true}}})));
        // A comment is not a card, so copying from it has no effect and the name stays "Maya".
        held->copyProperties(*as<WallCommentVO>(comment({.authorName = "Omar"})));

        QCOMPARE(held->longDescription(), "New");
        // The row carries a new value for this field too, yet the held card keeps its own.
        QCOMPARE(held->messageText(), "Old");
        QCOMPARE(held->fullName(), "Maya");
        QCOMPARE(held->muteStatus(), 1);
        QCOMPARE(held->commentsCollection().count(), 1);
        QVERIFY(held->isRegularPoll());
        QCOMPARE(poll->answer2()->answer(), "Never");
        QCOMPARE(poll->pollVotes().count(), 3);
        QVERIFY(poll->answer2()->selected());
        QCOMPARE(held->pollVO(), poll);
    }

    void bindingsFollowItWithoutALoop()
    {
        // Set before the engine exists, so any warning from it, such as one about a binding loop,
        // fails the test.
        QTest::failOnWarning(QRegularExpression("."));
        const AppFixture app;
        const auto first = as<WallMessageVO>(card({.id = 1}));
        // Both cards have the same author under two names. Building this card does not rename the
        // author yet: the row below still reads "Maya" until this card is shown in it.
        const auto second = as<WallMessageVO>(card({.id = 2, .authorName = "Maya Levi"}));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The binding reads through the card to its author and its poll, so it has to follow
        // changes in three objects. A required property must be given at creation, hence the
        // initial properties below.
        component.setData(R"(import QtQml
            QtObject {
                required property QtObject card
                property string text: `${card.user.name}: ${card.messageType} ${card.pollVO.question}`
            })",
                          {});
        // Declared after the engine and the cards, so it is destroyed before them.
        const std::unique_ptr<QObject> row(
            component.createWithInitialProperties({{"card", QVariant::fromValue(first.get())}}));
        QVERIFY2(row, qPrintable(component.errorString()));
        QCOMPARE(row->property("text"), "Maya: text ");

        row->setProperty("card", QVariant::fromValue(second.get()));
        // Retries while events run, since the text may need more than one turn to settle.
        QTRY_COMPARE(row->property("text"), "Maya Levi: text ");

        // One copy changes the type, the question and the author. The card moves to user 8 and
        // does not rename the user it had.
        second->copyProperties(*as<WallMessageVO>(
            card({.kind = Card::Poll, .text = "Why?", .author = 8, .authorName = "Omar"})));
        QTRY_COMPARE(row->property("text"), "Omar: poll Why?");
        // The first card still has the shared author, under the name that the second card brought.
        QCOMPARE(first->property("user").value<UserVO *>()->name(), "Maya Levi");
    }

    void namesItselfForACommentLoad()
    {
        const AppFixture app;

        // For a poll the card's id goes into the poll field, and the feedback id stays 0.
        const auto load = as<WallMessageVO>(card({.id = 9, .kind = Card::Poll}))->getLoadCommentsVO();

        QCOMPARE(load->courseId, "12");
        QCOMPARE(load->wallKind, 4);
        QCOMPARE(load->pollId, 9);
        QCOMPARE(load->feedbackId, 0);
    }

    void aPushRedirectsTheLoadAndAsksForTheRoomOnce()
    {
        const AppFixture app;
        const auto load = as<WallMessageVO>(card())->getLoadCommentsVO();

        // The ids may come as text or as numbers, so "5" and 2 both have to be read.
        load->getFromInvokeData(as<InvokeDataVO>({{"feedId", "5"}, {"coomKind", "3"}, {"groupId", 2}}).get());
        QCOMPARE(std::tuple(load->feedbackId, load->wallKind, load->groupId), std::tuple(5.0, 3.0, 2.0));
        QCOMPARE(load->getRoom, 1);

        // The card is still to be fetched, but the room and the spaces are no longer asked for.
        load->clearNotificationState();
        QCOMPARE(std::tuple(load->getCard, load->getRoom, load->getSpaces), std::tuple(1, 0, 0));
    }

    void aBufferTakesTheCardAndTheUploadThatItsTypeNeeds()
    {
        const AppFixture app;
        const auto upload = std::make_shared<UploadingFileVO>("/picked.png");

        // A link needs no file, so the buffer does not take the upload and the picked file stays
        // in it.
        const auto link = MessageChangeVO::createFromMessageVO(
            *as<WallMessageVO>(card({.id = 9, .kind = Card::Link, .file = "http://a"})), upload);
        QCOMPARE(link->link(), "http://a");
        QCOMPARE(link->mediaId(), "9");
        QCOMPARE(link->newContentLabel(), "change");
        QVERIFY(!link->uploadingFileVO());
        QCOMPARE(upload->file(), "/picked.png");

        // This type takes the same upload object and empties it, so the file picked earlier does
        // not end up in the new card.
        const auto task = MessageChangeVO::createFromType("regpoll", upload);
        QCOMPARE(task->uploadingFileVO(), upload);
        QCOMPARE(upload->file(), "");
        // A question of spaces counts as empty. A "regpoll" is valid with a question alone, but
        // the same content as a "poll" is not, as it has no answers.
        task->pollVO()->setQuestion("  ");
        QVERIFY(!task->isPollValid());
        task->pollVO()->setQuestion("Water the beds");
        QVERIFY(task->isPollValid());
        task->setType("poll");
        QVERIFY(!task->isPollValid());
    }

    void aBufferChecksItsLink()
    {
        const AppFixture app;
        // Spaces around a link and the case of its scheme do not matter, but it needs http or
        // https and a host. For a Google link the host decides, so the name in the path of another
        // site is not enough.
        const std::tuple<QString, QString, bool> cases[] = {
            {"link", "  HTTPS://Example.org ", true},
            {"link", "http://", false},
            {"link", "example.org", false},
            {"link", "ftp://example.org", false},
            {"googleLink", "https://docs.google.com/d/1", true},
            {"googleLink", "https://example.org/docs.google.com", false}};

        for (const auto &[type, link, isValid] : cases) {
            const auto buffer = MessageChangeVO::createFromType(type);
            buffer->setLink(link);
            // The message names the link, because the loop would otherwise not show which case
            // failed.
            QVERIFY2(buffer->isLinkValid() == isValid, qPrintable(link));
        }
    }
};

KAMRO_TEST(WallMessageVOTest)
#include "WallMessageVOTest.moc"
