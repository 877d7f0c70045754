/*
 * Runs REST calls against a scripted server and checks how each of them ends. Caller maps the
 * operation "Op" with the parameters a and b, sends it, and turns whatever its two callbacks
 * receive into a line of text for the tests to compare. Every test sets up its FakeDevice before
 * the server and the Caller, and the timeout test moves time on through the fake clock.
 */
#include "kit/rest/RestService.h"

#include "kit/Loose.h"
#include "support/FakeDevice.h"
#include "support/ScriptedServer.h"

using namespace kit;

namespace {

// Calls an operation, and describes each outcome that it gets in a line.
struct Caller
{
    explicit Caller(const ScriptedServer &server, ResultType type = ResultType::STRING,
                    RequestMethod method = RequestMethod::GET)
        : service(server.url())
    {
        service.map("Op", "a&b", type, method);
    }

    // The second default value is a marker: tests look for it to see whether sent values turn up
    // in a fault's message.
    void call(const QJsonArray &values = {"x", "secret"})
    {
        const auto onResult = [this](const RestResultEvent &event) {
            outcomes << "result " + toText(event.result) + event.document.documentElement().text();
        };
        service.callMapped("Op", values, onResult, [this](const RestFaultEvent &event) {
            fault = event.fault;
            outcomes << "fault " + fault.code + ' ' + fault.message;
        });
    }

    bool hasEnded(int calls = 1) const
    {
        // The count must match exactly, so a call that has already reported twice does not pass as
        // ended.
        return test::waitUntil([&] { return outcomes.size() == calls; });
    }

    RestService service;
    QStringList outcomes;
    RestFault fault;
};

} // namespace

class RestServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void endsWithOneOutcome_data()
    {
        QTest::addColumn<ResultType>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("outcome");
        using enum ResultType;
        const auto http = ScriptedServer::http;
        const char *malformed = "fault MALFORMED_REPLY The reply could not be read";

        QTest::newRow("JSON") << JSON << http(200, R"({"a":1})") << R"(result {"a":1})";
        // The three leading bytes are a UTF-8 byte order mark, which must be skipped; a lone
        // string is accepted as a whole JSON document.
        QTest::newRow("bare JSON") << JSON << http(200, "\xEF\xBB\xBF\"text\"") << "result text";
        QTest::newRow("JSON null") << JSON << http(200, "null") << "result ";
        QTest::newRow("broken JSON") << JSON << http(200, "1,2") << malformed;
        QTest::newRow("XML") << XML << http(200, "<a>text</a>") << "result text";
        QTest::newRow("broken XML") << XML << http(200, "<a>") << malformed;
        QTest::newRow("number") << NUMBER << http(200, " 5\n") << "result 5";
        // Text that is no number is still a result, NaN, whereas unreadable JSON or XML is a
        // fault.
        QTest::newRow("no number") << NUMBER << http(200, "abc") << "result NaN";
        // Success here means 200: another status of the 2xx range ends as a fault too.
        QTest::newRow("status 201") << STRING << http(201, "x") << "fault 201 x";
        QTest::newRow("status 400") << STRING << http(400, "no") << "fault 400 no";
        // A JSON body with a code and a message takes the place of the status, so E1 is reported
        // and not 500.
        QTest::newRow("JSON fault") << STRING << http(500, R"({"code":"E1","message":"Bad"})")
                                    << "fault E1 Bad";
        // The message is cut at the question mark, so values echoed by a server do not reach it.
        QTest::newRow("echoed query") << STRING << http(404, "No /Op?a=x&b=secret") << "fault 404 No /Op";
        // Six of the ten body bytes arrive before the connection closes. The status 200 does not
        // save the call, and the partial body is not handed out.
        QTest::newRow("cut off") << STRING << http(200, "0123456789").chopped(4)
                                 << "fault 2032 RemoteHostClosedError";
        // With an error status the code stays 404; only the message names the broken connection.
        QTest::newRow("error cut off")
            << STRING << http(404, "<html/>").chopped(2) << "fault 404 RemoteHostClosedError";
    }

    void endsWithOneOutcome()
    {
        QFETCH(ResultType, type);
        QFETCH(QByteArray, reply);
        const FakeDevice device;
        const ScriptedServer server(reply);
        Caller caller(server, type);

        caller.call();

        QVERIFY(caller.hasEnded());
        QTEST(caller.outcomes.first(), "outcome");
        QCOMPARE(server.requests.size(), 1);
    }

    void sendsEscapedValuesAndKeepsThoseLeftOut()
    {
        const FakeDevice device;
        const ScriptedServer server(ScriptedServer::http(200, ""));
        Caller caller(server);

        caller.call({"1+1 & é=", 1e15});
        QVERIFY(caller.hasEnded());
        // Only a is given, so b keeps the value of the call before.
        caller.call({false});
        QVERIFY(caller.hasEnded(2));
        // A second Caller is needed because the method is fixed when the operation is mapped.
        Caller poster(server, ResultType::STRING, RequestMethod::POST);
        poster.call({QJsonValue(), 0.1});
        QVERIFY(poster.hasEnded());

        // The plus sign must be escaped, since form decoding would read it as a space; é becomes
        // its two UTF-8 bytes, and 1e15 is written without an exponent. The space at the end of
        // the pattern proves that nothing follows b.
        QVERIFY(server.requests[0].startsWith("GET /Op?a=1%2B1%20%26%20%C3%A9%3D&b=1000000000000000 "));
        QVERIFY(server.requests[1].startsWith("GET /Op?a=false&b=1000000000000000 "));
        QVERIFY(server.requests[2].startsWith("POST /Op ")
                && server.requests[2].endsWith("\r\n\r\na=&b=0.1"));
    }

    void aCallThatGoesUnansweredIsNotSentAgain()
    {
        const FakeDevice device;
        const ScriptedServer server;
        for (const RequestMethod method : {RequestMethod::GET, RequestMethod::POST}) {
            Caller caller(server, ResultType::STRING, method);
            caller.call();

            QVERIFY(caller.hasEnded());
            QCOMPARE(caller.fault.code, "2032");
            QVERIFY(!caller.fault.message.contains("secret"));
            // The detail holds the full address with its values, for POST as well, while the
            // message must not show them.
            QCOMPARE(caller.fault.detail, server.url() + "Op?a=x&b=secret");
        }
        // One request for each of the two methods: a retry would raise the count, and could carry
        // out a POST twice.
        QCOMPARE(server.requests.size(), 2);
    }

    void silenceFailsAfterTwentySecondsAndListenersHearFirst()
    {
        const FakeDevice device;
        ScriptedServer server;
        server.staysOpen = true;
        Caller caller(server);
        connect(&caller.service, &RestService::faultReceived, [&] { caller.outcomes << "listener"; });
        caller.call();
        // The request has to reach the server before the fake clock moves, so that the silence
        // measured is that of a call under way.
        QTRY_COMPARE(server.requests.size(), 1);

        fake<FakeClock>().advance(19999ms);
        QVERIFY(caller.outcomes.isEmpty());
        fake<FakeClock>().advance(1ms);

        // Nothing is waited for here: the fault arrives within the last advance, at 19999 + 1 =
        // 20000 ms, and the signal comes before the call's own callback.
        QCOMPARE(caller.outcomes, QStringList({"listener", "fault 2032 TimeoutError"}));
    }
};

KAMRO_TEST(RestServiceTest)
#include "RestServiceTest.moc"
