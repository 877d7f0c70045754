#include "model/model/UnansweredWrites.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/card/poll/VoteVO.h"
#include "model/vo/login/LoginInfoVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

namespace {

// A new card of the editors' kind, as it goes out.
std::shared_ptr<MessageChangeVO> buffer(const QString &type, const QString &text, const QString &link = {},
                                        const QStringList &answers = {})
{
    const auto card = MessageChangeVO::createFromType(type);
    if (MessageType::POLL_TYPES.contains(type))
        card->pollVO()->setQuestion(text);
    else
        card->setDescription(text);
    card->setLink(link);
    for (int index = 0; index < answers.size(); ++index)
        card->pollVO()->answerAt(index)->setAnswer(answers.at(index));
    return card;
}

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<MessageChangeVO>)

// Which card on the wall a post whose reply never came turns out to have made: only the user's own, with
// all of the post's content, that was not there when it went out.
class UnansweredWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void findsOnlyThePostItself_data()
    {
        using rows::Card;
        QTest::addColumn<std::shared_ptr<MessageChangeVO>>("post");
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("isMade");

        const auto note = buffer(MessageType::TEXT, "Thanks!");
        QTest::newRow("the user's note") << note << rows::card({.id = 50, .text = "Thanks!"}) << true;
        QTest::newRow("another member's note")
            << note << rows::card({.id = 50, .text = "Thanks!", .author = 8}) << false;
        QTest::newRow("a note that was there") << note << rows::card({.id = 3, .text = "Thanks!"}) << false;

        const auto link = buffer(MessageType::LINK, "", "https://seeds.example/");
        QTest::newRow("the link")
            << link
            << rows::card({.id = 50, .kind = Card::Link, .text = "", .file = "https://seeds.example/"})
            << true;
        QTest::newRow("a link elsewhere")
            << link
            << rows::card({.id = 50, .kind = Card::Link, .text = "", .file = "https://tools.example/"})
            << false;
        QTest::newRow("a note without a caption") << link << rows::card({.id = 50, .text = ""}) << false;

        const auto poll = buffer(MessageType::POLL, "Which beds?", {}, {"North", "South"});
        QTest::newRow("the poll, its question only as the question")
            << poll
            << rows::card({.id = 50,
                           .kind = Card::Poll,
                           .text = "Which beds?",
                           .answers = {"North", "South"},
                           .more = {{"LongDescription", ""}}})
            << true;
        QTest::newRow("a poll of other answers")
            << poll
            << rows::card({.id = 50, .kind = Card::Poll, .text = "Which beds?", .answers = {"North", "East"}})
            << false;
        QTest::newRow("the task, its question only as the question")
            << buffer(MessageType::REGPOLL, "Water the beds")
            << rows::card({.id = 50,
                           .kind = Card::Poll,
                           .text = "Water the beds",
                           .answers = {"Done", "Not yet"},
                           .more = {{"LongDescription", ""}, {"ARealtimeResaultsP", true}}})
            << true;
        QTest::newRow("a poll of the task's question")
            << buffer(MessageType::REGPOLL, "Water the beds")
            << rows::card(
                   {.id = 50, .kind = Card::Poll, .text = "Water the beds", .answers = {"Done", "Not yet"}})
            << false;
    }

    void findsOnlyThePostItself()
    {
        QFETCH(std::shared_ptr<MessageChangeVO>, post);
        QFETCH(QJsonObject, row);
        QFETCH(bool, isMade);
        AppFixture fixture;
        ApplicationModel::instance().userInfo()->setKamroClientId("7");
        UnansweredWrites &writes = UnansweredWrites::instance();
        const auto place = UnansweredWrites::placeOf("12/0");
        const auto shown = rows::as<WallMessageVO>(rows::card({.id = 3, .text = "Thanks!"}));

        const int ticket = writes.open(place, Writing::ofCard(*post), {shown->uniqueId()});
        QVERIFY(!writes.keepUnanswered(ticket));
        QCOMPARE(writes.repeatedBy(place, Writing::ofCard(*post)).size(), 1);
        const auto made = writes.settle(place, kit::Items<WallMessageVO>{rows::as<WallMessageVO>(row)});
        QCOMPARE(made.size(), isMade ? 1 : 0);
        // Made or not, the load told, and the same post said again is sent.
        QVERIFY(writes.unanswered(place).isEmpty());
    }

    // A refresh may answer while a retry looks whether its post was made, and end the post's record first:
    // the retry still finds the post made, and so does not make it again.
    void aRetryFindsWhatARefreshSettledMeanwhile()
    {
        AppFixture fixture;
        ApplicationModel::instance().userInfo()->setKamroClientId("7");
        UnansweredWrites &writes = UnansweredWrites::instance();
        const auto place = UnansweredWrites::placeOf("12/0");
        const Writing note = Writing::ofCard(*buffer(MessageType::TEXT, "Thanks!"));
        QVERIFY(!writes.keepUnanswered(writes.open(place, note, {})));
        QVERIFY(!writes.keepUnanswered(writes.open(place, note, {})));
        const auto retried = writes.repeatedBy(place, note);
        QCOMPARE(retried.size(), 2);

        const kit::Items<WallMessageVO> newest{
            rows::as<WallMessageVO>(rows::card({.id = 50, .text = "Thanks!"}))};
        QCOMPARE(writes.settle(place, newest).size(), 1);
        QVERIFY(writes.unanswered(place).isEmpty());
        // One card stands for one of the two posts.
        const auto made = UnansweredWrites::madeIn(retried, newest);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first().madeAs, newest.front()->uniqueId());
    }

    // Posts that came back into the compose bar head its text one after another, as the bar joined them, and
    // what follows them is what the user typed since.
    void aBarsTextIsReadAsThePostsThatCameBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("repeated");
        QTest::addColumn<QString>("typed");

        QTest::newRow("both, and more")
            << "Thanks!\r\nSee you\r\nBring gloves" << QStringList{"Thanks!", "See you"} << "Bring gloves";
        QTest::newRow("both") << "Thanks!\r\nSee you" << QStringList{"Thanks!", "See you"} << "";
        QTest::newRow("the second, the first taken out")
            << "See you\r\nBring gloves" << QStringList{"See you"} << "Bring gloves";
        QTest::newRow("the first, then a word that begins alike")
            << "Thanks!\r\nSee younger ones" << QStringList{"Thanks!"} << "See younger ones";
        QTest::newRow("a word that begins alike") << "Thanks!!" << QStringList{} << "Thanks!!";
        QTest::newRow("neither at the head") << "So: Thanks!" << QStringList{} << "So: Thanks!";
    }

    void aBarsTextIsReadAsThePostsThatCameBack()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, repeated);
        QFETCH(QString, typed);
        AppFixture fixture;
        ApplicationModel::instance().userInfo()->setKamroClientId("7");
        UnansweredWrites &writes = UnansweredWrites::instance();
        const auto place = UnansweredWrites::placeOf("12/0");
        for (const auto &[draft, said] : {std::pair{1, "Thanks!"}, {2, "See you"}})
            QVERIFY(!writes.keepUnanswered(writes.open(place, Writing::ofComment(said), {}, draft)));

        const auto found = writes.repeatedBy(place, Writing::ofComment(text));
        QStringList texts;
        for (const auto &record : found)
            texts << record.writing.text;
        QCOMPARE(texts, repeated);
        // All of them made, only what was typed goes out.
        QCOMPARE(UnansweredWrites::withoutMade(text, found, found), typed);
        // Sent again and not answered, each goes back under its own number, what was typed under the new one.
        QList<std::pair<int, QString>> returned;
        for (const auto &record : found)
            returned.append({record.draft, record.writing.text});
        if (!typed.isEmpty())
            returned.append({9, typed});
        QCOMPARE(UnansweredWrites::asReturned(text, found, 9), returned);
    }

    // The session ended before the reply could come: the write waits, as one whose reply never came does, and
    // the next load of its place ends it.
    void aWriteOutAtSignOutIsSettledByTheNextLoad()
    {
        AppFixture fixture;
        ApplicationModel::instance().userInfo()->setKamroClientId("7");
        UnansweredWrites &writes = UnansweredWrites::instance();
        const auto place = UnansweredWrites::placeOf("12/0");
        const Writing note = Writing::ofCard(*buffer(MessageType::TEXT, "Thanks!"));
        writes.open(place, note, {});
        QVERIFY(writes.unanswered(place).isEmpty());

        writes.endSession();
        QCOMPARE(writes.repeatedBy(place, note).size(), 1);
        writes.settle(place, kit::Items<WallMessageVO>{});
        QVERIFY(!writes.holds(place));
    }
};

KAMRO_TEST(UnansweredWritesTest)
#include "UnansweredWritesTest.moc"
