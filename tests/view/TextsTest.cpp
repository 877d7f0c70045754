/*
 * Shows a text before its properties are parsed, so the greeting can appear only if the binding is
 * evaluated again afterwards, with Maya for {0} and 3 for {1}.
 */
#include "model/model/LocaleModel.h"
#include "support/FakeDevice.h"
#include "support/Test.h"
#include "support/view/Stage.h"

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void boundTextFillsInWhenTheFileHasLoaded()
    {
        const FakeDevice device;
        Stage stage;
        stage.show(R"(Text { text: Texts.get("greeting", "Maya", 3) })");

        LocaleModel::instance().parseProperties("greeting=Hello {0}, {1} new");

        QVERIFY(stage.sees("=Hello Maya, 3 new"));
    }
};

KAMRO_TEST(TextsTest)
#include "TextsTest.moc"
