/*
 * Shows a CardActionsComponent in a scene and checks which buttons its properties bring up, where
 * the outer ones stand, and which signal each raises. The handlers in the scene append their
 * signal's name to one log string, and the buttons are looked up by those same names. So one list
 * of names gives the expected buttons, the order of the taps and the expected log.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

// The order counts: shown() reports names in it, and sliced(1) drops the note because it comes
// first.
const QStringList BUTTONS{"addNoteInited",    "takePhoto",     "takeImage",           "takeVideo",
                          "addRegPollInited", "addPollInited", "addGoogleLinkInited", "addLinkInited"};

struct Scene
{
    // Members are built in the order declared, so the fixture is there before the stage, and the
    // stage before the bar, and they go in reverse.
    AppFixture app;
    Stage stage;
    QQuickItem *bar = stage.show(R"(CardActionsComponent {
        property string log
        objectName: "bar"
        width: 360
        onAddNoteInited: log += "addNoteInited "
        onTakePhoto: log += "takePhoto "
        onTakeImage: log += "takeImage "
        onTakeVideo: log += "takeVideo "
        onAddRegPollInited: log += "addRegPollInited "
        onAddPollInited: log += "addPollInited "
        onAddGoogleLinkInited: log += "addGoogleLinkInited "
        onAddLinkInited: log += "addLinkInited "
    })");

    QStringList shown()
    {
        stage.settle();
        QStringList names;
        for (const QString &name : BUTTONS) {
            if (stage.item(name))
                names << name;
        }
        return names;
    }
};

} // namespace

class CardActionsComponentTest : public QObject
{
    Q_OBJECT

private slots:
    void propertiesChooseTheButtons_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QStringList>("shown");
        const QStringList pictures{"takePhoto", "takeImage"};
        QTest::newRow("default") << QVariantMap{} << pictures + QStringList{"takeVideo"};
        QTest::newRow("no video") << QVariantMap{{"hideVideoButton", true}} << pictures;
        // Asking for the note is not enough without extendedView: the three default buttons
        // remain.
        QTest::newRow("not extended, note asked for")
            << QVariantMap{{"hideAAButton", false}} << pictures + QStringList{"takeVideo"};
        QTest::newRow("extended") << QVariantMap{{"extendedView", true}} << BUTTONS;
        QTest::newRow("extended without the note")
            << QVariantMap{{"hideAAButton", true}, {"extendedView", true}} << BUTTONS.sliced(1);
    }

    void propertiesChooseTheButtons()
    {
        QFETCH(QVariantMap, properties);
        Scene scene;
        // A QVariantMap runs in key order, so hideAAButton is set before extendedView.
        for (auto property = properties.cbegin(); property != properties.cend(); ++property)
            scene.bar->setProperty(qPrintable(property.key()), property.value());
        QTEST(scene.shown(), "shown");
    }

    void hiddenButtonsLeaveNoGap()
    {
        Scene scene;
        scene.bar->setProperty("extendedView", true);
        scene.bar->setProperty("hideAAButton", true);
        scene.stage.settle();
        const auto edges = [&](const QString &name) {
            const QQuickItem *button = scene.stage.item(name);
            return std::pair(button->mapToItem(scene.bar, QPointF()).x(),
                             button->mapToItem(scene.bar, QPointF(button->width(), 0)).x());
        };
        // With the note hidden, takePhoto takes the left edge at 5, and the last button ends at
        // 360 - 5 = 355.
        QCOMPARE(edges("takePhoto").first, 5);
        QCOMPARE(edges("addLinkInited").second, 355);
    }

    void eachButtonRaisesItsSignal()
    {
        Scene scene;
        scene.bar->setProperty("extendedView", true);
        for (const QString &name : BUTTONS)
            scene.stage.tap(name);
        // Each handler writes a blank after its name, hence the last one here. A missing, repeated
        // or swapped signal changes the string.
        QCOMPARE(scene.bar->property("log").toString(), BUTTONS.join(' ') + ' ');
    }
};

KAMRO_TEST(CardActionsComponentTest)
#include "CardActionsComponentTest.moc"
