/*
 * Runs a demo service and talks to it as a client would, over HTTP, WebSocket and a bare TCP
 * socket, checking files, uploads, push messages, OAuth sign-in and scripted faults. The tests
 * share one network manager, while the service is built anew around each of them. Calls through
 * the network manager take their address and redirect policy from request, and finish turns the
 * reply into a Response with status, body and location. Other state is set up and read back by
 * calling the service object directly.
 */
#include "demo-service/DemoService.h"
#include "support/Test.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>

using namespace demo;
using namespace demo::people;

class DemoNetworkTest : public QObject
{
    Q_OBJECT

    QNetworkRequest request(const QString &path) const
    {
        // The path is appended as it stands, so the service's url has to end in a slash.
        QNetworkRequest request(QUrl(m_service->url().toString() + path));
        // Redirects are not followed, since the sign-in test reads the code and the error from the
        // Location header itself.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        return request;
    }

    // Waits for the reply before reading it. One that does not finish in time gives status 0,
    // which matches no status that the tests expect.
    static Response finish(QNetworkReply *reply)
    {
        if (!test::waitUntil([reply] { return reply->isFinished(); }))
            return {.status = 0};
        return {.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .body = reply->readAll(),
                .location = reply->rawHeader("Location")};
    }

    Response get(const QString &path) { return finish(m_network.get(request(path))); }
    // Bytes that are no picture decode to a null image of size 0 x 0, so a missing file fails the
    // size comparison.
    QSize pictureSize(const QString &path) { return QImage::fromData(get(path).body).size(); }

    Response upload(const QString &handler, const QString &fileName, const QByteArray &bytes,
                    const QVariantMap &fields)
    {
        // The post takes no ownership of the form and reads from it while sending, so the wait in
        // finish has to come before the form goes out of scope.
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        const auto add = [&](const QString &disposition, const QByteArray &body) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; " + disposition.toUtf8());
            part.setBody(body);
            form.append(part);
        };
        add(QString(R"(name="file"; filename="%1")").arg(fileName), bytes);
        for (const auto &[name, value] : fields.asKeyValueRange())
            add(QString(R"(name="%1")").arg(name), value.toString().toUtf8());
        return finish(m_network.post(request(handler), &form));
    }

    QJsonArray gardenCards()
    {
        const QString key = m_service->room(rooms::garden).key;
        return m_service->call(maya, "GetCards", {{"CourseKey", key}}).object()["Cards"].toArray();
    }

    static QString folderOf(const QJsonValue &card)
    {
        return QString("Content/Users/%1/Apis/%2/")
            .arg(card["ApiClientUniqueKey"].toString())
            .arg(card["ApiLectureId"].toInt());
    }

    // Optional so that init can build a new service and cleanup can end it around each test
    // function and data row.
    std::optional<DemoService> m_service;
    QNetworkAccessManager m_network;

private slots:
    void init() { m_service.emplace(); }
    void cleanup() { m_service.reset(); }

    void servesEveryFileThatTheWallNames()
    {
        QSet<int> kinds;
        for (const QJsonValue &card : gardenCards()) {
            const QString name = card["MeadiaName"].toString();
            const QSize size(card["Width"].toInt(), card["Height"].toInt());
            // insert returns an iterator to the value, new or already present, so one expression
            // records the kind and chooses the branch. Kinds without a branch are covered only by
            // the set compared after the loop.
            switch (*kinds.insert(card["MediaKind"].toInt())) {
            case 3:
                QVERIFY(get(folderOf(card) + name).body.startsWith("%PDF"));
                break;
            case 4:
                // The leading slash doubles the one at the end of the url, and the file has to be
                // found all the same.
                QCOMPARE(pictureSize('/' + folderOf(card) + name), size);
                QCOMPARE(pictureSize(folderOf(card) + "Small_" + name), QSize(640, 320));
                break;
            case 6:
                // An MP4 file opens with a four-byte length followed by the type ftyp, hence the
                // offset of 4. Its still picture shares the name up to the first dot: clip.mp4
                // goes with clip.jpg.
                QCOMPARE(get(folderOf(card) + name).body.mid(4, 4), "ftyp");
                QCOMPARE(pictureSize(folderOf(card) + name.section('.', 0, 0) + ".jpg"), size);
            }
        }
        // Without this an empty wall would pass, as the loop would have checked nothing.
        QCOMPARE(kinds, QSet({0, 3, 4, 6, 14}));

        QVERIFY(get("Content/Users/team/Images/team.png").body.startsWith("\x89PNG"));
        QString avatar = QUrl(gardenCards().last()["MainPic"].toString()).path();
        QCOMPARE(pictureSize(avatar), QSize(256, 256));
        QCOMPARE(pictureSize(avatar.replace("Images/", "Images/IconB")), QSize(128, 128));
    }

    void keepsAnUploadUnderASafeNameUntilItsCardGoes()
    {
        QImage photo(1000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::green);
        QBuffer png;
        photo.save(&png, "png");
        // The description mixes Hebrew letters with a blank line and dashes, which resemble the
        // end of part headers and the start of a boundary, so careless splitting of the form would
        // cut it short.
        QVariantMap fields{{"KamroClientId", m_service->account(omar).id},
                           {"CourseId", m_service->room(rooms::garden).id},
                           {"Descc", "שלום\r\n\r\n--"}};
        QCOMPARE(upload("Uploader.ashx", "../../a b#?.x.PNG", png.data(), fields).text(), "refresh now");

        const QJsonValue card = gardenCards().last();
        const QString name = card["MeadiaName"].toString();
        // The folders are gone, the blank has become an underscore, the run #?. has become a
        // single one, and the extension is in lower case.
        QVERIFY2(name.contains(QRegularExpression(R"(^a_b_x-\w+\.png$)")), qPrintable(name));
        QCOMPARE(card["LongDescription"].toString(), fields["Descc"].toString());
        QCOMPARE(card["Height"].toInt(), 2000);
        QCOMPARE(get(folderOf(card) + name).body, png.data());
        // The longer side is brought to 640: 2000 shrinks by 0.32 to 640, and 1000 to 320.
        QCOMPARE(pictureSize(folderOf(card) + "Small_" + name), QSize(320, 640));
        QCOMPARE(get("Content/..%2F..%2F..%2F..%2Fetc/passwd").status, 404);

        m_service->call(omar, "New_DeleteItem", m_service->card(fields["Descc"].toString()).variables());
        QCOMPARE(get(folderOf(card) + name).status, 404);

        fields["CourseId"] = m_service->room(rooms::alone).id;
        QCOMPARE(upload("Uploader.ashx", "a.png", png.data(), fields).status, 403);
    }

    void pushesToTheOtherMembersInTheirPlatformsForm()
    {
        QWebSocket android;
        QWebSocket ios;
        QSignalSpy toMaya(&android, &QWebSocket::textMessageReceived);
        QSignalSpy toAna(&ios, &QWebSocket::textMessageReceived);
        android.open(m_service->pushUrl());
        ios.open(m_service->pushUrl());
        // A message sent before its socket is connected would be lost, so both have to be up
        // first.
        QVERIFY(test::waitUntil([&] {
            return ios.state() == QAbstractSocket::ConnectedState
                   && android.state() == QAbstractSocket::ConnectedState;
        }));
        android.sendTextMessage(R"({"token":"a1","platform":"android"})");
        ios.sendTextMessage(R"({"token":"<b2 c3>","platform":"ios"})");
        // Tom claims a1 before Maya does and the later claim wins, which leaves him unreachable.
        // Ana's claim lacks the angle brackets and the blank that her socket sent, so <b2 c3> and
        // b2c3 must count as one token.
        m_service->call(tom, "setPushTokenNew", {{"Token", "a1"}});
        m_service->call(maya, "setPushTokenNew", {{"Token", "a1"}});
        m_service->call(ana, "setPushTokenNew", {{"Token", "b2c3"}});
        QVERIFY(test::waitUntil([&] { return m_service->isReachable(maya) && m_service->isReachable(ana); }));
        QVERIFY(!m_service->isReachable(tom));

        // The first comment reaches neither, the card only Maya, the second comment only Ana.
        const Card card = m_service->card(cards::picture);
        const int oneToOne = m_service->room(rooms::garden).spaces[spaces::oneToOne];
        QCOMPARE(m_service->call(maya, "ChangeMuteStatus", card.variables({{"Mute", true}})).number(), 1);
        m_service->call(ana, "New_AddComment", card.variables({{"input", "Unheard"}}));
        m_service->call(omar, "New_AddFeedback", card.variables({{"input", "Psst"}, {"GroupId", oneToOne}}));
        m_service->call(omar, "New_AddComment", card.variables({{"input", "Thanks"}}));
        QVERIFY(test::waitUntil([&] { return !toMaya.isEmpty() && !toAna.isEmpty(); }));

        const auto parse = [](const QString &text) { return QJsonDocument::fromJson(text.toUtf8()); };
        // Index 0 is what proves the silence: had Unheard reached Maya or Psst reached Ana, it
        // would stand first and the text would differ.
        const QJsonDocument mayas = parse(toMaya[0][0].toString());
        QCOMPARE(mayas["contentText"].toString(), "Omar Haddad: Psst");
        // For Android, data is a string holding JSON of its own and needs a second parse; for iOS
        // it is an object nested under aps.
        QCOMPARE(parse(mayas["data"].toString())["groupId"].toInt(), oneToOne);
        const QJsonValue anas = parse(toAna[0][0].toString())["aps"];
        QCOMPARE(anas["alert"].toString(), "Omar Haddad: Thanks");
        QCOMPARE(anas["data"]["medId"].toString(), QString::number(card.mediaId));
    }

    void grantsAccessOnceForACode_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("settings");
        // The paths are, in order, the consent page, the token exchange, the user's details and
        // the start of the revocation address, to which the token is appended. The row's name is
        // sent as the password at sign-in, so it is more than a label.
        QTest::newRow("G") << QStringList{"google/o/oauth2/auth", "google/o/oauth2/token",
                                          "google/oauth2/v1/userinfo", "google/o/oauth2/revoke?token="}
                           << QStringList{"KAMRO_GOOGLE_CLIENT_ID", "KAMRO_GOOGLE_SECRET"};
        QTest::newRow("F") << QStringList{"facebook/dialog/oauth", "facebook/oauth/access_token",
                                          "facebook/me",
                                          "facebook/me/permissions?method=delete&access_token="}
                           << QStringList{"KAMRO_FACEBOOK_APP_ID", "KAMRO_FACEBOOK_APP_TOKEN"};
    }

    void grantsAccessOnceForACode()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, settings);
        // Takes what follows the last bar, or the whole value if there is none: 12|ab gives ab.
        const QString secret = m_service->environment()[settings[1]].section('|', -1);
        // redirect_uri has to stay last, because the check with /elsewhere alters it by appending
        // to this string.
        const QString client = QString("client_id=%1&redirect_uri=%2Google/ChckUser")
                                   .arg(m_service->environment()[settings[0]], m_service->url().toString());

        const QString consent = paths[0] + "?state=%22s&" + client;
        QVERIFY(get(consent).text().contains(R"(value="&quot;s")"));
        QCOMPARE(get(consent + "/elsewhere&decision=allow").status, 400);
        QVERIFY(get(consent + "&decision=deny").location.endsWith("?error=access_denied&state=%22s"));
        const QString code =
            QUrlQuery(QUrl(get(consent + "&decision=allow").location)).queryItemValue("code");

        QNetworkRequest post = request(paths[1]);
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        const auto exchange = [&](const QString &claimed) {
            return finish(
                m_network.post(post, (client + "&code=" + code + "&client_secret=" + claimed).toUtf8()));
        };
        // A wrong secret must not use up the code, so the right one still works next. After that
        // the code is spent.
        QCOMPARE(exchange("guess").status, 400);
        const QString token = exchange(secret).object()["access_token"].toString();
        QCOMPARE(exchange(secret).status, 400);

        const QString key =
            m_service->account(get(paths[2] + "?access_token=" + token).object()["email"].toString()).key;
        const QString signIn = QString("GetGate.svc/RegisterGoogle?Password=%1&accessTokens=%2")
                                   .arg(QTest::currentDataTag(), token);
        QVERIFY(get(signIn).text().contains(key));
        QCOMPARE(get(paths[3] + token).status, 200);
        QVERIFY(!get(signIn).text().contains(key));
    }

    void followsItsScript()
    {
        // In a query %2B is a plus, a bare + is a blank and %26 is an ampersand, so a reads as 1+1
        // &. The empty pair at the end must do no harm.
        const QString categories = "GetGate.svc/GetCategories?a=1%2B1+%26&=";
        m_service->answer("GetCategories", "always", Calls::All);
        // Scripted after the standing answer, the single failure still goes first.
        m_service->fail("GetCategories", 503, "once");
        QCOMPARE(get(categories).status, 503);
        QCOMPARE(get(categories).text(), "always");
        QCOMPARE(get(categories).text(), "always");
        QCOMPARE(m_service->requests("GetCategories").last()["a"], "1+1 &");

        m_service->restore();
        m_service->clearRequests();
        m_service->stall("GetCategories");
        QNetworkReply *late = m_network.get(request(categories));
        // The next request may go out only when this one has arrived, or it could be the one that
        // is stalled.
        QVERIFY(test::waitUntil([&] { return m_service->requests().size() == 1; }));
        QCOMPARE(get(categories).array().size(), 7);
        QVERIFY(!late->isFinished());
        m_service->release("GetCategories");
        QCOMPARE(finish(late).array().size(), 7);

        // Its head at once, then a byte of its body at each drip.
        m_service->trickle("GetCategories");
        QNetworkReply *slow = m_network.get(request(categories));
        QVERIFY(
            test::waitUntil([&] { return slow->header(QNetworkRequest::ContentLengthHeader).isValid(); }));
        QByteArray received;
        for (qsizetype dripped = 1; dripped <= 3; ++dripped) {
            m_service->drip("GetCategories");
            // A drip that let more than one byte through would overshoot the count, and the wait
            // would fail.
            QVERIFY(test::waitUntil([&] { return (received += slow->readAll()).size() == dripped; }));
        }
        QVERIFY(!slow->isFinished());
        m_service->release("GetCategories");
        // The three bytes already read have left the reply, so they go back in front before
        // parsing.
        QCOMPARE(QJsonDocument::fromJson(received + finish(slow).body).array().size(), 7);

        // A bare socket, as the network manager would silently try again.
        m_service->drop("Kamro");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_service->url().port());
        socket.write("GET /Kamro/help.html HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
        // The socket left the unconnected state in connectToHost, so reaching it here means that
        // the connection has ended.
        QVERIFY(test::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(socket.readAll(), "");
        QCOMPARE(m_service->requests("Kamro").size(), 1);
    }
};

KAMRO_TEST(DemoNetworkTest)
#include "DemoNetworkTest.moc"
