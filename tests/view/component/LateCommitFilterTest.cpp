#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

class LateCommitFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void aLateCopyLandsInNoOtherInput_data() { ComposingKeyboard::addKindColumn(); }

    // The focus moves on while a word is being composed: Qt commits it into its input, and the keyboard's
    // late copy, however late, reaches neither. The same word written in the other input goes in.
    void aLateCopyLandsInNoOtherInput()
    {
        QFETCH(ComposingKeyboard::Kind, kind);
        const AppFixture app;
        Stage stage;
        stage.keyboard().setKind(kind);
        stage.show(R"(Column {
            SimpleBorderNativeTextInputMobileSkin { objectName: "first"; width: 360 }
            SimpleBorderNativeTextInputMobileSkin { objectName: "second"; width: 360 }
        })");
        stage.fill("first", "안녕 한");
        stage.compose("글");

        stage.tap("second");
        QVERIFY(stage.waitUntil([&] { return stage.keyboard().hasSentAll(); }));
        QCoreApplication::processEvents();
        QCOMPARE(stage.value("first", "text"), "안녕 한글");
        QCOMPARE(stage.value("second", "text"), "");

        stage.compose("글");
        QGuiApplication::inputMethod()->commit();
        QVERIFY(stage.waitUntil([&] { return stage.keyboard().hasSentAll(); }));
        QCoreApplication::processEvents();
        QCOMPARE(stage.value("second", "text"), "글");
        QCOMPARE(stage.value("first", "text"), "안녕 한글");
    }
};

KAMRO_TEST(LateCommitFilterTest)
#include "LateCommitFilterTest.moc"
