/*
 * Checks that a launch parameter replaces its default only when its value has the expected type
 * and, for the upload address, isn't empty. The fake runtime's parameters are swapped between two
 * rounds of reads, so the getters must look them up anew and not keep a first answer.
 */
#include "controller/utils/appUtil/LaunchParams.h"

#include "platform/Settings.h"
#include "support/FakeDevice.h"

class LaunchParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAValueOfTheRightTypeOverridesADefault()
    {
        const FakeDevice device;
        QVariantMap &parameters = fake<FakeRuntime>().parameters;

        // None of these is taken: an empty address, a number for a text, and a text for a number,
        // even though "42" would convert.
        parameters = {{"uploadUrl", ""}, {"roomType", 2}, {"Cid", "42"}};
        QCOMPARE(LaunchParams::UPLOAD_URL(),
                 platform::setting(platform::Setting::ServiceUrl) + "Uploader.ashx");
        QCOMPARE(LaunchParams::ROOM_TYPE(), "G1");
        QCOMPARE(LaunchParams::CID(), "0");
        QCOMPARE(QUrl(LaunchParams::BASE_URL() + "/kamro"), fake<FakeRuntime>().mainFileUrl());

        parameters = {
            {"uploadUrl", "http://up"}, {"roomType", "G2"}, {"Cid", 42}, {"baseUrl", "http://base"}};
        QCOMPARE(LaunchParams::UPLOAD_URL(), "http://up");
        QCOMPARE(LaunchParams::ROOM_TYPE(), "G2");
        QCOMPARE(LaunchParams::CID(), "42");
        QCOMPARE(LaunchParams::BASE_URL(), "http://base");
    }
};

KAMRO_TEST(LaunchParamsTest)
#include "LaunchParamsTest.moc"
