#pragma once

#include "support/app/Client.h"
#include "support/view/Stage.h"
#include "view/UIUtil.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

// The whole application in its own window: start it as a Client, then use it as a Stage.
//
// The phone is the one that KAMRO_TEST_DEVICE names: "android", the default, or "ios". CTest runs the
// journeys that cross the application's Android and iOS branches once on each (tests/CMakeLists.txt). Its
// density follows the window's scale, so QT_SCALE_FACTOR=2 plays a phone of 320 dpi.
class Journey : public Client, public Stage
{
public:
    explicit Journey(demo::DemoService &service,
                     std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>())
        : Client(service, std::move(storage))
    {
        FakeRuntime &runtime = fake<FakeRuntime>();
        runtime.play(device());
        runtime.phone.screenDpi = 160 * qGuiApp->devicePixelRatio();
        open(UIUtil::urlOf("MainWindow"));
        QVERIFY(seesNo("splash"));
    }

    // Maya, signed in by an earlier run, taps the garden on her rooms list and sees its wall.
    void openGarden()
    {
        storeSignIn();
        start();
        QVERIFY(reaches("RoomsView"));
        tap(QString("=") + demo::rooms::garden);
        QVERIFY(reaches("CardsView"));
    }

    static QString device() { return qEnvironmentVariable("KAMRO_TEST_DEVICE", "android"); }
    static bool isIos() { return device() == "ios"; }

    // A push that names the card, as the phone delivers it: Android as text, iOS as an object.
    static QJsonObject pushFor(const demo::Card &card)
    {
        const QJsonObject target{{"courseId", QString::number(card.roomId)},
                                 {"courseKey", card.roomKey},
                                 {"medId", QString::number(card.mediaId)},
                                 {"feedId", QString::number(card.feedbackId)},
                                 {"pollId", QString::number(card.pollId)},
                                 {"coomKind", QString::number(card.wallKind)},
                                 {"groupId", card.spaceId}};
        if (isIos())
            return {{"aps", QJsonObject{{"data", target}, {"alert", "A new comment"}}}};
        return {{"data", QString::fromUtf8(QJsonDocument(target).toJson(QJsonDocument::Compact))},
                {"contentTitle", "Kamro"},
                {"contentText", "A new comment"}};
    }
};
