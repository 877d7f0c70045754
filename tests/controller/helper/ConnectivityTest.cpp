/*
 * Checks how the connection state and the reported MAC and IP addresses follow from the device's
 * network interfaces, with fakes in place of the device. A FakeDevice has to exist before the
 * fakes are set up; each test then starts with the Android rules and switches the runtime to iOS
 * to show where they differ.
 */
#include "controller/helper/connectionHelper/InternetConnectionHelper.h"
#include "controller/helper/macAddress/MacAddressManager.h"
#include "support/FakeDevice.h"
#include "support/Test.h"

using Interfaces = QList<platform::NetworkInterface>;

class ConnectivityTest : public QObject
{
    Q_OBJECT

private slots:
    void eachPlatformHasItsRule_data()
    {
        QTest::addColumn<Interfaces>("interfaces");
        QTest::addColumn<bool>("onAndroid");
        QTest::addColumn<bool>("onIos");

        // An empty list counts as connected on both. Otherwise Android wants an active interface
        // with a known name, in capitals or not, while iOS takes any active one, such as en0.
        QTest::newRow("nothing listed") << Interfaces() << true << true;
        QTest::newRow("capitals") << Interfaces{{"mobile", false}, {"WiFi", true}} << true << true;
        QTest::newRow("mobile") << Interfaces{{"mobile", true}} << true << true;
        QTest::newRow("another name") << Interfaces{{"wifi", false}, {"en0", true}} << false << true;
        QTest::newRow("none active") << Interfaces{{"wifi", false}} << false << false;
    }

    void eachPlatformHasItsRule()
    {
        QFETCH(Interfaces, interfaces);
        const FakeDevice device;
        FakeRuntime &runtime = fake<FakeRuntime>();
        fake<FakeNetworkInfo>().interfaces = interfaces;

        // A debugger alone, or further down an x86 processor alone, leaves the rule in force; both
        // together give true whatever the interfaces are.
        runtime.phone.isDebugger = true;
        QTEST(InternetConnectionHelper::checkConnection(), "onAndroid");
        runtime.phone.cpuArchitecture = "x86";
        QVERIFY(InternetConnectionHelper::checkConnection());

        runtime.play("ios");
        runtime.phone.cpuArchitecture = "x86";
        QTEST(InternetConnectionHelper::checkConnection(), "onIos");
        runtime.phone.isDebugger = true;
        QVERIFY(InternetConnectionHelper::checkConnection());
    }

    void addressesAreThoseOfTheFirstActiveInterface()
    {
        const FakeDevice device;
        FakeNetworkInfo &network = fake<FakeNetworkInfo>();
        const auto addresses = [] {
            return MacAddressManager::getInstance().getMacAddress() + '/'
                   + MacAddressManager::getInstance().getIp();
        };
        // The inactive "a" is skipped. "b" is active without an IP address, so the result is "B/"
        // and the search does not go on to "c".
        network.interfaces = {{"a", false, "A", {"1"}}, {"b", true, "B", {}}, {"c", true, "C", {"3", "4"}}};

        QCOMPARE(addresses(), "B/");
        network.interfaces.removeAt(1);
        // Without the ability to list, Android reports neither address although "c" is active; iOS
        // still reads the list and takes the first of its two addresses.
        network.canList = false;
        QCOMPARE(addresses(), "/");
        fake<FakeRuntime>().play("ios");
        QCOMPARE(addresses(), "C/3");
    }
};

KAMRO_TEST(ConnectivityTest)
#include "ConnectivityTest.moc"
