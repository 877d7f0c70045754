/*
 * Checks the wrappers that pass calls on to native extensions. FakeExtensions takes the native
 * side: it records the arguments under each method name, gives back prepared answers and raises
 * events on request. The tests cover shared contexts, a desktop build that must not reach any
 * extension, text sent as UTF-16 code units, a delayed text placement, and HTTP answers matched by
 * id.
 */
#include "kit/androidClipboard/AndroidClipboard.h"
#include "kit/androidNativeTextUtil/AndroidNativeTextUtil.h"
#include "kit/extension/NativeUtils.h"
#include "kit/nativeService/NativeService.h"
#include "platform/NativeText.h"
#include "support/FakeDevice.h"
#include "support/Test.h"

using namespace kit;
namespace ExtensionId = platform::ExtensionId;

class FocusableInput : public QObject
{
    Q_OBJECT

public:
    // Invokable, so that it can be called by name on a plain QObject, as on a QML text input.
    Q_INVOKABLE void forceActiveFocus() { hasFocus = true; }

    bool hasFocus = false;
};

class ExtensionWrappersTest : public QObject
{
    Q_OBJECT

private slots:
    void utilitiesShareOneContextAndTryAgainAfterARefusal()
    {
        const FakeDevice device;
        FakeExtensions &native = fake<FakeExtensions>();
        native.refusesContexts = true;
        QTest::ignoreMessage(QtDebugMsg, "Error while initializing context: Refused");
        // A refused context throws from the constructor, and the failure must not be remembered,
        // or the calls below would fail too.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NativeUtils());
        native.refusesContexts = false;
        // The id is a number where text is expected, so getId() gives a null string;
        // isAppInstalled has no answer and gives false.
        native.answers = {{"getId", 7}, {"getDeviceInfo", "{}"}, {"canOpenUrl", true}};

        NativeUtils().previewFile("a.pdf");
        QVERIFY(NativeUtils().getId().isNull());
        QCOMPARE(NativeUtils().getDeviceInfo(), "{}");
        QVERIFY(NativeUtils().canOpenUrl("a://") && !NativeUtils().isAppInstalled("a://"));

        QCOMPARE(native.calls["openWith2"], (QList<QVariantList>{{"a.pdf", "documents"}}));
        // Five objects were created after the refusal, yet they share one context.
        QCOMPARE(native.contexts.size(), 1);
    }

    void theDesktopBuildReachesNoExtension()
    {
        const FakeDevice device;
        const NativeUtils utils(ExtensionBuild::Desktop);
        // An expected message that never arrives fails the test, so these lines also prove that
        // both notes are written.
        QTest::ignoreMessage(QtDebugMsg, "showToast method is supported only on device!");
        QTest::ignoreMessage(QtDebugMsg, "canOpenUrl method is supported only on device!");

        utils.showToast("Hi");
        utils.previewFile("a.pdf");

        QVERIFY(!utils.canOpenUrl("a://"));
        QCOMPARE(utils.getId() + NativeService(ExtensionBuild::Desktop).callGet("http://a/"), "");
        QVERIFY(NativeUtils::isSupported() && !NativeUtils::isSupported(ExtensionBuild::Desktop));
        // Not even a context may be created, since a desktop has no extension to provide one.
        QVERIFY(fake<FakeExtensions>().contexts.isEmpty());
    }

    void textTravelsAsCodeUnits()
    {
        const FakeDevice device;
        AndroidClipboard clipboard;

        // An empty text is still sent, as an empty list, and counts as the first of the two calls.
        clipboard.putToClipboard({});
        clipboard.putToClipboard("a😀");
        clipboard.dispose();
        clipboard.putToClipboard("too late");

        const QList<QVariantList> calls = fake<FakeExtensions>().calls["putToClipboard"];
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0][0].value<QList<qint32>>(), {});
        // The emoji lies outside the 16-bit range and travels as a surrogate pair, so two
        // characters make three units. The text put after dispose() is not sent.
        QCOMPARE(calls[1][0].value<QList<qint32>>(), (QList<qint32>{'a', 0xD83D, 0xDE00}));
    }

    void theCurrentTextIsPlacedOnceTheInputHasHadTheFocus()
    {
        const FakeDevice device;
        AndroidNativeTextUtil util;
        FocusableInput input;
        const QSignalSpy ready(&util, &AndroidNativeTextUtil::textComponentReady);

        util.setTextToTextInput("first", &input);
        // The focus is requested at once, but the text has to wait for 50 ms.
        fake<FakeClock>().advance(49ms);
        QVERIFY(input.hasFocus && fake<FakeExtensions>().calls.isEmpty());
        util.setTextToTextInput("second", &input);
        fake<FakeExtensions>().raise(ExtensionId::NATIVE_TEXT, "Other");
        // The clock now stands at 99 ms, where the wait of the second call ends as well; that of
        // the first ended at 50.
        fake<FakeClock>().advance(50ms);

        // Both placements use the text current at that moment, so "first" is never sent.
        QCOMPARE(fake<FakeExtensions>().calls["setTextToFocusedInput"],
                 QList<QVariantList>(2, {platform::toCodeUnits("second")}));
        QCOMPARE(ready.size(), 2);
        QCOMPARE(ready[0][0].value<QObject *>(), &input);
        // Only the first signal carries the input, so a receiver has to cope with null.
        QCOMPARE(ready[1][0].value<QObject *>(), nullptr);
    }

    void aGetIsAnsweredUnderItsId()
    {
        const FakeDevice device;
        FakeExtensions &native = fake<FakeExtensions>();
        native.answers = {{"callGet", "r1"},
                          {"getResponse", "[]"},
                          {"getError", QVariantMap{{"code", 503}, {"message", "Busy"}}}};
        NativeService service;
        QStringList events;
        connect(&service, &NativeService::requestFinished,
                [&](const QString &data, const QString &id) { events << id + data; });
        connect(&service, &NativeService::requestError, [&](const RequestError &error, const QString &id) {
            events << id + error.message + QString::number(error.code);
        });

        QCOMPARE(service.callGet("http://a/b"), "r1");
        service.callGet("http://a/b", {{"x", "1+1&"}, {"y", ""}});
        // The error for r2 comes before the result for r1: answers are told apart by id and not by
        // order, and the event "Other" reports nothing.
        native.raise(ExtensionId::NATIVE_SERVICE, "RequestError", "r2");
        native.raise(ExtensionId::NATIVE_SERVICE, "Other", "r1");
        native.raise(ExtensionId::NATIVE_SERVICE, "RequestFinished", "r1");

        // Without parameters the address stays as it is; otherwise values are escaped, and an
        // empty one keeps its name, as in y=.
        QCOMPARE(native.calls["callGet"],
                 (QList<QVariantList>{{"http://a/b"}, {"http://a/b?x=1%2B1%26&y="}}));
        QCOMPARE(events, (QStringList{"r2Busy503", "r1[]"}));
    }
};

KAMRO_TEST(ExtensionWrappersTest)
#include "ExtensionWrappersTest.moc"
