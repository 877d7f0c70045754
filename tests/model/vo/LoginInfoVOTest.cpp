/*
 * Checks how the record of the signed-in user is read, saved and restored over several runs of the
 * application. On saving, the record is split: plain fields go to the FXAppCache store, secrets to
 * the keyring. A start joins the two again and moves secrets it finds in the plain store. Phone
 * plays the runs by replacing the application while keeping its storage. The tests also cover a
 * missing keyring, a change of user, older layouts and a store that cannot be opened.
 */
#include "model/vo/login/LoginInfoVO.h"

#include "model/model/ApplicationModel.h"
#include "model/vo/UserVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

namespace {

// The three values to be protected begin with "secret", so a search for that word in the plain
// store finds a leak of any of them.
const QJsonObject RECORD{{"kamroClientId", "7"},
                         {"kamroFullName", "Maya"},
                         {"kamroSpecialKey", "secret-key"},
                         {"refreshNotificationToken", true},
                         {"credentials", QJsonObject{{"email", "maya@a.b"},
                                                     {"password", "secret-password"},
                                                     {"accessToken", "secret-token"},
                                                     {"credentialsType", "google"}}}};

// A phone over several runs of the application.
struct Phone
{
    // Ends the previous run before beginning the next; just the storage carries over. The keyring
    // is switched on or off before the record is read, since reading is when secrets are fetched
    // or moved.
    std::shared_ptr<LoginInfoVO> start(bool hasKeyring = true)
    {
        app.reset();
        app.emplace(storage);
        fake<FakeEncryptedStore>().hasKeyring = hasKeyring;
        return LoginInfoVO::getFromLocal();
    }

    // The plain store as text, for searching. It shows what could be read without the keyring.
    QByteArray plainFile() const { return QJsonDocument(storage->stores["FXAppCache"]).toJson(); }

    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::optional<AppFixture> app;
};

} // namespace

class LoginInfoVOTest : public QObject
{
    Q_OBJECT

private slots:
    void isReadFromAReplyThatIsOk()
    {
        const AppFixture app;
        // A reply spells its keys differently from a saved record and sends numbers and flags as
        // text: "7" must match user 7, and "1" must read as true.
        const auto record = rows::as<LoginInfoVO>(
            {{"status", "ok"}, {"KamroClientId", "7"}, {"MainPic", "me.png"}, {"RedoToken", "1"}});

        QVERIFY(record->isUser(7));
        QCOMPARE(record->kamroAvatar(), "me.png");
        QVERIFY(record->refreshNotificationToken());
        QVERIFY(!rows::as<LoginInfoVO>({{"RedoToken", "0"}})->refreshNotificationToken());
        // The status is compared exactly, so even "OK" in capitals gives no record. A missing
        // status, as in the line above, is accepted.
        for (const char *status : {"OK", "", "Wrong password"})
            QVERIFY(!rows::as<LoginInfoVO>({{"status", status}}));
    }

    void keepsItsSecretsInTheKeyring()
    {
        Phone phone;
        // Nothing is stored yet, so the first run counts as a first login.
        QVERIFY(phone.start()->credentials()->isFirstLogin());
        rows::as<LoginInfoVO>(RECORD)->persist();
        QVERIFY(!phone.plainFile().contains("secret"));

        // A new run, so the values below come from storage and not from the object that was saved.
        const auto record = phone.start();

        QCOMPARE(record->kamroSpecialKey(), "secret-key");
        QCOMPARE(record->credentials()->password(), "secret-password");
        QCOMPARE(record->credentials()->accessToken(), "secret-token");
        QCOMPARE(record->credentials()->email(), "maya@a.b");
        QCOMPARE(record->credentials()->shortType(), "G");
        QVERIFY(record->refreshNotificationToken());
        QCOMPARE(ApplicationModel::getSavedUser("7")->name(), "Maya");
    }

    void withoutAKeyringOnlyTheKeyLastsUntilThereIsOne()
    {
        Phone phone;
        phone.start(false);
        rows::as<LoginInfoVO>(RECORD)->persist();
        // Of the three secrets just one is in the plain store: the special key, without which the
        // user would not stay signed in. The password and the token are not saved at all.
        QCOMPARE(phone.plainFile().count("secret"), 1);

        const auto record = phone.start(false);
        QCOMPARE(record->kamroSpecialKey(), "secret-key");
        QCOMPARE(record->credentials()->password(), "");

        // The first start with a keyring moves the key there; the one after it proves that the key
        // can be read from its new place.
        phone.start();
        QVERIFY(!phone.plainFile().contains("secret"));
        QCOMPARE(phone.start()->kamroSpecialKey(), "secret-key");
    }

    void neverTakesAnEarlierUsersSecrets()
    {
        Phone phone;
        phone.start();
        rows::as<LoginInfoVO>(RECORD)->persist();
        // User 8 is saved while the keyring is away, so it still holds the secrets of user 7.
        phone.start(false);
        rows::as<LoginInfoVO>({{"kamroClientId", "8"}, {"kamroSpecialKey", "other"}})->persist();

        const auto record = phone.start();

        // With the keyring back, the key of user 8 wins, and the password is empty rather than the
        // one left by user 7.
        QCOMPARE(record->kamroSpecialKey(), "other");
        QCOMPARE(record->credentials()->password(), "");
    }

    void movesSecretsOutOfOlderRecords_data()
    {
        // Two older layouts: the whole record with its secrets inside, and separate keys at the
        // top level. In the second both isGoogle and isFacebook are set, and Google takes
        // precedence.
        QTest::addColumn<QJsonObject>("store");
        QTest::newRow("inline") << QJsonObject{{"kamroUserInfo", RECORD}};
        QTest::newRow("single keys") << QJsonObject{
            {"kamroClientId", "7"},
            {"kamroSpecialKey", "secret-key"},
            {"login", "maya@a.b"},
            {"pass", "secret-password"},
            {"accessToken", QJsonObject{{"accessToken", "secret-token"}}},
            {"isGoogle", true},
            {"isFacebook", true}};
    }

    void movesSecretsOutOfOlderRecords()
    {
        QFETCH(QJsonObject, store);
        Phone phone;
        phone.storage->stores["FXAppCache"] = store;

        // The first run moves the secrets, the second reads them from where they were moved. Both
        // must give the same record.
        for (int run = 0; run < 2; ++run) {
            const auto record = phone.start();
            QVERIFY(!phone.plainFile().contains("secret"));
            QCOMPARE(record->kamroSpecialKey(), "secret-key");
            QCOMPARE(record->credentials()->email(), "maya@a.b");
            QCOMPARE(record->credentials()->password(), "secret-password");
            QCOMPARE(record->credentials()->accessToken(), "secret-token");
            QCOMPARE(record->credentials()->credentialsType(), "google");
        }
    }

    void startsEmptyWhileTheStoreCannotBeOpened()
    {
        const AppFixture app;
        app.storage->stores["FXAppCache"] = {{"kamroUserInfo", RECORD}};
        fake<FakeLocalStore>().canOpen = false;
        QVERIFY(!LoginInfoVO::getFromLocal()->isSignedIn());
        // Saving has to fail as well, or the empty record would overwrite the stored one.
        QVERIFY(!ApplicationModel::instance().persistenceManager().save());

        // Once the store opens again the user is still signed in, so the failed start has lost
        // nothing.
        fake<FakeLocalStore>().canOpen = true;
        QVERIFY(LoginInfoVO::getFromLocal()->isSignedIn());
    }
};

KAMRO_TEST(LoginInfoVOTest)
#include "LoginInfoVOTest.moc"
