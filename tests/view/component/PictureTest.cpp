/*
 * Renders pictures in a staged window and checks single pixels of the grabbed image. Avatars are
 * loaded from a scripted local server that answers with a red PNG or a 404, and each test waits
 * for the item's ready or failed property before grabbing, since loading is asynchronous.
 */
#include "support/ScriptedServer.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

#include <QBuffer>

namespace {

// Twice as wide as high, so a picture fitted whole into a square would leave its top and bottom
// bare.
QByteArray redPng()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void anAvatarIsCutToASmoothCircle()
    {
        const AppFixture app;
        const ScriptedServer server(ScriptedServer::http(200, redPng()));
        Stage stage;
        const QQuickItem *avatar =
            stage.show("UserWallIcon {}", {{"userAvatar", server.url() + "a%2Fb c.png?d=e"}});

        QVERIFY(stage.waitUntil([&] { return avatar->property("isReady").toBool(); }));

        // The escaped slash stays escaped, the plain space becomes %20 and the query is kept.
        QVERIFY(server.requests.first().startsWith("GET /a%2Fb%20c.png?d=e "));
        const QImage shown = stage.window().grabWindow();
        QCOMPARE(shown.pixelColor(21, 2), Qt::red);
        QCOMPARE(shown.pixelColor(4, 4), Qt::white);
        // A pixel on the rim must be a blend of red and white, which a hard-edged cut would not
        // give.
        QVERIFY(shown.pixelColor(15, 0) != Qt::white && shown.pixelColor(15, 0) != Qt::red);
    }

    void theDefaultPictureStaysWhenTheSourceFails()
    {
        const AppFixture app;
        const ScriptedServer server(ScriptedServer::http(404, ""));
        Stage stage;
        const QQuickItem *avatar = stage.show("UserWallIcon {}", {{"userAvatar", server.url() + "gone.png"}});

        QVERIFY(stage.waitUntil([&] { return avatar->property("hasFailed").toBool(); }));

        QCOMPARE(stage.window().grabWindow().pixelColor(21, 3), QColor("#4694E3"));
    }

    void aTintKeepsTheShapeAtAnySize()
    {
        const AppFixture app;
        Stage stage;
        stage.show("Icon { source: Icons.remove; size: 22; color: '#FF0000' }");

        const QImage shown = stage.window().grabWindow();

        QCOMPARE(shown.pixelColor(11, 12), Qt::red);
        // Near the left edge the background still shows, so the colour has not filled the whole
        // square.
        QCOMPARE(shown.pixelColor(1, 12), Qt::white);
    }
};

KAMRO_TEST(PictureTest)
#include "PictureTest.moc"
