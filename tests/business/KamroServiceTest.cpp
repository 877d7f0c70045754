/*
 * Checks the REST service against a demo server: what it sends, and what it does with replies,
 * faults and dropped connections. The fixture points the service at its own server through an
 * environment variable, fills the app's shared state with marker values and supplies sample
 * objects. A test then calls the service singleton and either takes the request off the server's
 * list with sent(), or waits for callbacks, log entries and signals. The service, the model and
 * the device data are singletons, so each test builds its Fixture before it touches them.
 */
#include "business/service/rest/KamroService.h"

#include "controller/utils/logger/Log.h"
#include "demo-service/DemoService.h"
#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/room/RoomVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

namespace {

// A signed-in phone, and objects in which no two values are alike.
struct Fixture
{
    // The members below are built before this body runs, so the server already has its URL, and
    // the buffer its poll, when they are used here.
    Fixture()
    {
        qputenv("KAMRO_SERVICE_URL", server.url().toEncoded());
        // These markers come back in the expected requests: KEY as KamroClientkey, AND1 as OSKind,
        // udid as MacAdress, model as DeviceDetails, 1.2 as CurrentVersion and push as Token.
        // Changing one here means changing the table of requests too.
        ApplicationModel::instance().userInfo()->setKamroSpecialKey("KEY");
        fake<FakeRuntime>().phone.version = "AND1";
        AppConst &device = AppConst::instance();
        device.UDID = "udid";
        device.MODEL = "model";
        device.APP_VERSION = "1.2";
        device.PUSH_TOKEN = "push";

        // This is the buffer's poll, yet the vote sent from the card's poll is expected to carry
        // Answer2=true and TimeSinceStarted=30 as well, so the tests count on both objects showing
        // the same poll.
        PollVO &poll = *buffer->pollVO();
        poll.setTimer(30);
        poll.setIsShareResults(true);
        poll.changeAnswer(poll.answer2(), true);
        buffer->setLink("url");
        buffer->setDoNotification(true);
    }

    // A destructor's body runs before the members go, so the variable is removed while the server
    // it names still exists. Left set, it would lead later code to a server that is gone.
    ~Fixture() { qunsetenv("KAMRO_SERVICE_URL"); }

    // The request that the calls since the last time have sent.
    QString sent()
    {
        // Requests arrive asynchronously. If none comes in time, the empty result makes the
        // caller's comparison fail, where first() on an empty list would not be allowed.
        if (!test::waitUntil([&] { return !server.requests().isEmpty(); }))
            return {};
        // Copied, because the list it comes from is emptied next. Clearing lets the following call
        // to sent() wait for a new request instead of returning this one again.
        const demo::Request request = server.requests().first();
        server.clearRequests();
        // An operation without parameters is expected with the query "=", hence "GetCategories?="
        // in the table.
        return request.name + '?' + request.query;
    }

    // The order of these members counts. The server is built before the app and destroyed after
    // it, and the buffer comes after the card that it is made from.
    demo::DemoService server{{.seeded = false}};
    AppFixture app;
    std::shared_ptr<CredentialsVO> credentials = rows::as<CredentialsVO>({{"login", "mail"},
                                                                          {"password", "pw"},
                                                                          {"id", "social"},
                                                                          {"accessToken", "token"},
                                                                          {"picture", "pic"},
                                                                          {"name", "Maya"},
                                                                          {"type", "facebook"}});
    std::shared_ptr<RoomVO> room = rows::as<RoomVO>(rows::room());
    // The ids 21, 22, 23 and, for the comment, 24 follow one another so that a mix-up shows in the
    // request: they are expected as Medid, FeedId, PoolId and commentid. IsTrue2 marks the second
    // answer as right, the one that the constructor also selects.
    std::shared_ptr<WallMessageVO> card = rows::as<WallMessageVO>(
        rows::card({.id = 23,
                    .kind = rows::Card::Poll,
                    .text = "text",
                    .answers = {"a", "b", "c", "d", "e"},
                    .more = {{"MediaId", 21}, {"FeedbackId", 22}, {"Question", "why"}, {"IsTrue2", true}}}));
    std::shared_ptr<WallCommentVO> comment = rows::as<WallCommentVO>(rows::comment({.id = 24}));
    std::shared_ptr<MessageChangeVO> buffer = MessageChangeVO::createFromMessageVO(*card);
};

} // namespace

class KamroServiceTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares whole strings, so the names of the parameters, their odd spellings, their order and
    // their encoding are all part of what is checked.
    void sendsEachOperationLetterForLetter()
    {
        Fixture f;
        KamroService &s = KamroService::instance();

        // Each row pairs a call with the one request it must cause. Distinct numbers show where
        // each argument ends up: getWallCards takes 2 and 3 for getSpaces and getRoom, while
        // getCommentMultiListDefault takes 2 and 3 for getRoom and getSpaces. Reserved characters
        // must be escaped, so "a+b@c" becomes "a%2Bb%40c". The rows share one fixture and run from
        // top to bottom: getRoomsLogin is the first to carry FirstOpen and expects 1, the later
        // ones expect 0, so a row's place can matter.
        const std::pair<std::function<void()>, const char *> calls[] = {
            {[&] { s.registerGoogle(*f.credentials); },
             "RegisterGoogle?FullName=Maya&Email=mail&Password=F&ChoosenTimeZone=0&Countrycode=&Regioncode="
             "&LastIp=192.0.2.7&GoogleId=social&accessTokens=token&refresh_token=&picture=pic&OSKind=AND1"
             "&MacAdress=udid"},
            {[&] { s.newerCheckUserNew(*f.credentials); },
             "Newer_CheckUserNew?UEmail=mail&Pass=pw&OSKind=AND1&MacAdress=udid&LastIP=192.0.2.7"
             "&DeviceDetails=model"},
            {[&] { s.registerNew(*f.credentials); },
             "RegisterNew?FullName=Maya&Email=mail&Password=pw&ChoosenTimeZone=0&Countrycode=0&Regioncode=0"
             "&LastIp=192.0.2.7"},
            {[&] { s.forgot("a+b@c"); }, "Forgot?UEmail=a%2Bb%40c"},
            {[&] { s.editPersonal("name"); }, "EditPersonal?KamroClientkey=KEY&Fullname=name&UrlLink="},
            {[&] { s.savePushToken(); },
             "setPushTokenNew?KamroClientkey=KEY&OSKind=AND1&Token=push&MacAdress=udid&DeviceDetails=model"},
            {[&] { s.getRoomsLogin(); }, "GetRooms_login?KamroClientkey=KEY&LastIp=192.0.2.7&OSKind=AND1&"
                                         "DeviceDetails=model&FirstOpen=1"},
            {[&] { s.getRooms(); }, "GetRooms?KamroClientkey=KEY"},
            {[&] { s.getCategories(); }, "GetCategories?="},
            {[&] { s.addNewRoom("name", "4"); }, "AddNewKamro?KamroClientkey=KEY&fttle=name&cat=4"},
            {[&] { s.editRoom(*f.room, "name", "4"); },
             "EditRoom?CourseKey=room12&KamroClientkey=KEY&fttle=name&cat=4"},
            {[&] { s.removeRoom(*f.room); }, "DeleteRoom?CourseKey=room12&KamroClientkey=KEY"},
            {[&] { s.leaveKamro(*f.room); }, "UnRegisterToGroup?KamroClientkey=KEY&CourseKey=room12"},
            {[&] { s.joinRoom("code"); }, "joinaroom?KamroClientkey=KEY&code=code"},
            {[&] { s.getRoomById("R"); }, "New_GetRoomOne?CourseKey=R&KamroClientkey=KEY"},
            {[&] { s.getWallCards("R", 5, 1, 2, 3); },
             "GetCards?KamroClientkey=KEY&CourseKey=R&CardGroup=5&Paging=1&CurrentVersion=1.2&getSpaces=2"
             "&getRoom=3&FirstOpen=0"},
            {[&] { s.saveTextCard("R", *f.buffer, 5); },
             "New_AddFeedback?KamroClientkey=KEY&CourseKey=R&input=text&DoNotif=true&GroupId=5"},
            {[&] { s.saveLink("R", *f.buffer, 5); },
             "New_AddLinkH?KamroClientkey=KEY&CourseKey=R&input=text&Linkk=url&DoNotif=true&GroupId=5"},
            {[&] { s.updateCard("R", *f.buffer); },
             "New_EditMessage?CourseKey=R&KamroClientkey=KEY&mediaid=21&feedid=22&NewMessage=text&NewLink=url"
             "&poolId=0"},
            {[&] { s.savePoll("R", *f.buffer, 5); },
             "New_AddPool?Question=why&Answ1=a&IsTrue1=false&Answ2=b&IsTrue2=true&Answ3=c&IsTrue3=false"
             "&Answ4=d&IsTrue4=false&Answ5=e&IsTrue5=false&AMultiAnswers=false&TimerForQ=30"
             "&ARealtimeResaults=true&ARealtimeResaultsP=false&ReadyStatus=3&ExistpoolId=23"
             "&KamroClientkey=KEY&CourseKey=R&DoNotif=true&GroupId=5"},
            {[&] { s.savePollTask("R", *f.buffer, 5); },
             "New_AddPoolTask?Question=why&KamroClientkey=KEY&CourseKey=R&DoNotif=true&GroupId=5"},
            {[&] { s.removeCard("R", *f.card); },
             "New_DeleteItem?KamroClientkey=KEY&CourseKey=R&Medid=21&FeedId=22&PoolId=23&commentid=0"},
            {[&] { s.changePublicStatus("R", *f.card, true); },
             "PublicStatus?CourseKey=R&KamroClientkey=KEY&mediaid=21&feedid=22&poolId=23&Publicstat=true"},
            {[&] { s.getMuteStatus("R", *f.card); },
             "MuteStatus?CourseKey=R&KamroClientkey=KEY&mediaid=21&feedid=22&poolId=23"},
            {[&] { s.changeMuteStatus("R", *f.card, true); },
             "ChangeMuteStatus?CourseKey=R&KamroClientkey=KEY&mediaid=21&feedid=22&poolId=23&Mute=true"},
            {[&] { s.getPollVotedStatus("R", 23); },
             "DidAnswerPool?KamroClientkey=KEY&CourseKey=R&PoolId=23"},
            {[&] { s.insertPollVote("R", *f.card->pollVO()); },
             "New_InsertPoolAnser2?PollId=23&Answer1=false&Answer2=true&Answer3=false&Answer4=false"
             "&Answer5=false&WasCorrect=true&Score=0&TimeSinceStarted=30&SessionKey=0&KamroClientkey=KEY"
             "&CourseKey=R&pollresid=23"},
            {[&] { s.getPollStatistics(23); }, "New_PoolAnswers?KamroClientkey=KEY&PoolId=23"},
            {[&] { s.getCommentMultiListDefault("R", "21", 22, 4, 23, 24, 1, 2, 3); },
             "Multi_First_getComments?KamroClientkey=KEY&CourseKey=R&Medid=21&FeedId=22&CoomKind=4&PoolId=23"
             "&BigId=24&getCards=1&getRoom=2&getSpaces=3&FirstOpen=0"},
            {[&] { s.getCommentListPackage("R", "21", 22, 4, 23, 12345678); },
             "New_Next_getComments?KamroClientkey=KEY&CourseKey=R&Medid=21&FeedId=22&CoomKind=4&PoolId=23"
             "&lastId=12345678"},
            {[&] { s.saveComment("R", *f.card, "hi"); },
             "New_AddComment?KamroClientkey=KEY&CourseKey=R&Kind=&input=hi&fttle=&Medid=21&FeedId=22"
             "&CoomKind=4&posNeg=0&DoNotif=false&PoolId=23"},
            {[&] { s.changeComment(24, "hi"); }, "New_EditComm?KamroClientkey=KEY&NewMessage=hi&CommId=24"},
            {[&] { s.removeComment("R", *f.card, *f.comment); },
             "New_DeleteItem?KamroClientkey=KEY&CourseKey=R&Medid=21&FeedId=22&PoolId=23&commentid=24"},
            {[&] { s.getUsers("R", 5); },
             "GetMembersListForRoom_Group?CourseKey=R&KamroClientkey=KEY&CardGroup=5"},
            {[&] { s.joinUserToSpace("R", 5, "7"); },
             "JoinToSpace?KamroClientkey=KEY&CourseKey=R&GroupId=5&Jclient=7"},
            {[&] { s.unJoinUserFromSpace("R", 5, "7"); },
             "UnJoinSpace?KamroClientkey=KEY&CourseKey=R&GroupId=5&Jclient=7"},
            {[&] { s.createOneToOneSpace("R", "other"); },
             "CreateSpaceOneonOne?KamroClientkey=KEY&CourseKey=R&WithClientkey=other"},
            {[&] { s.addSpace("R", "name"); }, "AddGroup?CourseKey=R&KamroClientkey=KEY&NameGroup=name"},
            {[&] { s.changeSpace("R", 5, "name"); },
             "EditGroup?CourseKey=R&GroupId=5&KamroClientkey=KEY&NewNameGroup=name"},
            {[&] { s.inviteUser("R", "a, b"); },
             "new_invitetoroom?KamroClientkey=KEY&CourseKey=R&emails=a%2C%20b"},
            {[&] { s.logToServer("2032"); }, "LogErrors?KamroClientkey=KEY&errStr=2032"},
        };

        // QCOMPARE leaves the function at the first mismatch, so the rows after a failing one are
        // not run.
        for (const auto &[call, request] : calls) {
            call();
            QCOMPARE(f.sent(), request);
        }
    }

    // Changes the shared state between two calls to the same service object; a value that the
    // service had kept from the first call would show up in the second request.
    void readsItsValuesAnewAtEachCall()
    {
        Fixture f;
        KamroService &service = KamroService::instance();
        service.getRoomsLogin();
        // Besides checking the request, this takes it off the server's list; otherwise the next
        // sent() would return it again.
        QVERIFY(f.sent().contains("LastIp=192"));

        ApplicationModel::instance().userInfo()->setKamroSpecialKey("NEXT");
        // With the debugger flag set, LastIp is expected to be empty.
        fake<FakeRuntime>().phone.isDebugger = true;
        service.getRoomsLogin();
        QCOMPARE(f.sent(),
                 "GetRooms_login?KamroClientkey=NEXT&LastIp=&OSKind=AND1&DeviceDetails=model&FirstOpen=0");

        // Answer 2, the right one, stays selected. A wrong answer chosen beside it is enough to
        // turn WasCorrect to false.
        f.card->pollVO()->answer5()->setSelected(true);
        service.insertPollVote("R", *f.card->pollVO());
        QVERIFY(f.sent().contains("WasCorrect=false"));
    }

    // A body that is not JSON must still end in the result callback for these four operations.
    void takesAnyReplyWhereNoneIsRead()
    {
        Fixture f;
        int results = 0;
        const auto count = [&](const kit::RestResultEvent &) { ++results; };
        // Set before the calls, since a request is answered as it arrives. The names are the
        // server's: they belong, in this order, to savePushToken, changeComment, logToServer and
        // removeRoom.
        for (const char *operation : {"setPushTokenNew", "New_EditComm", "LogErrors", "DeleteRoom"})
            f.server.answer(operation, "<not json");

        KamroService::instance().savePushToken(count);
        KamroService::instance().changeComment(1, "hi", count);
        KamroService::instance().logToServer("text", count);
        KamroService::instance().removeRoom(*f.room, count);

        // Waits in the event loop until each of the four callbacks has run once; they write to a
        // local variable, so they have to arrive before the function ends.
        QTRY_COMPARE(results, 4);
    }

    // The call passes no fault callback, and its argument would appear in the query, so the log
    // entry must exist and must stop at the operation's name.
    void logsAFaultWithoutItsQueryEvenWhenNobodyListens()
    {
        Fixture f;
        const QSignalSpy lost(&KamroService::instance(), &KamroService::connectionLost);
        f.server.fail("Forgot", 500, "Down");

        KamroService::instance().forgot("secret");

        QTRY_COMPARE(Log::instance().logs().size(), 1);
        // section() drops what stands before the first "]: ", the part of the entry that this test
        // does not compare.
        QCOMPARE(Log::instance().logs().first().section("]: ", 1),
                 "ERROR :: code: 500; url:" + f.server.url().toString() + "GetGate.svc/Forgot; text:Down ");
        // A status of 500 is still a reply, so it must not count as a lost connection.
        QCOMPARE(lost.size(), 0);
    }

    // The fault callback notes how many connectionLost signals have been seen by the time it runs.
    // That makes the order visible: a signal sent after the callback would leave 0 in the list
    // instead of 1.
    void reportsALostConnectionFirstButNeverItsOwnReport()
    {
        Fixture f;
        const QSignalSpy lost(&KamroService::instance(), &KamroService::connectionLost);
        QList<qsizetype> reportsAtFault;
        const auto onFault = [&](const kit::RestFaultEvent &) { reportsAtFault << lost.size(); };
        f.server.drop("GetRooms");
        f.server.drop("LogErrors");

        KamroService::instance().getRooms({}, onFault);
        // Waits for the first fault before the second call is made, so that the two entries cannot
        // change places.
        QTRY_COMPARE(reportsAtFault, QList<qsizetype>{1});
        KamroService::instance().logToServer("2032", {}, onFault);
        // The second entry is still 1: the dropped LogErrors call reached its own fault callback
        // but raised no further signal. The brackets around the list keep the macro from splitting
        // it at the comma.
        QTRY_COMPARE(reportsAtFault, (QList<qsizetype>{1, 1}));
    }
};

KAMRO_TEST(KamroServiceTest)
#include "KamroServiceTest.moc"
