#include "controller/utils/CollectionUtil.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/app/Pictures.h"
#include "support/view/Journey.h"

namespace {

// Maya, with her garden open and its main space current.
struct Garden
{
    Garden()
    {
        journey.storeSignIn();
        journey.start();
        QVERIFY(journey.reaches("RoomsView"));
        RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
        QVERIFY(journey.waitUntil([&] { return rooms.roomsLoaded(); }));
        room =
            CollectionUtil::getObjectById(rooms.roomsCollection(), demo::rooms::garden, &RoomVO::courseName);
    }

    // The wall of the garden. Opening the rooms list lets go of the room, which the wall would keep.
    CardsListViewVO &wall() const
    {
        RoomsModel::instance().roomListViewVO()->setSelectedRoom(room);
        return *WallModel::instance().cardsListViewVO();
    }

    bool posted(const QString &text) const
    {
        try {
            return service.card(text).id() > 0;
        } catch (const std::runtime_error &) {
            return false;
        }
    }

    // Saves, and closes the alert that refuses the card, once it says that.
    void saveRefused(const QString &key)
    {
        journey.tap("save");
        QVERIFY(journey.sees("=" + localeText(key)));
        journey.tap("ok");
        QVERIFY(journey.seesNo("=" + localeText(key)));
    }

    demo::DemoService service;
    Journey journey{service};
    std::shared_ptr<RoomVO> room;
};

} // namespace

class CardEditorsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void writeANoteAndChangeIt()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().createTextMessage();
        QVERIFY(journey.sees("description"));
        QVERIFY(journey.value("doNotification", "checked").toBool());
        garden.saveRefused("wrongCardDescriptionAlert");

        journey.fill("description", "Compost delivery on Monday.\nPlease keep the gate clear.");
        journey.screenshot("EditCardView");
        journey.press(Qt::Key_Tab);
        QVERIFY(journey.item("doNotification")->hasActiveFocus());
        journey.press(Qt::Key_Tab);
        QVERIFY(journey.item("goBack")->hasActiveFocus());
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(garden.posted("Compost delivery on Monday.\r\nPlease keep the gate clear."));

        const auto card = garden.room->generalGroup()->wallMessages().at(
            garden.room->generalGroup()->wallMessages().count() - 1);
        garden.wall().changeCard(card.get());
        QVERIFY(journey.sees("=" + localeText("EditCardView.changeTextHeader")));
        QVERIFY(journey.seesNo("doNotification"));
        journey.fill("description", "Compost comes on Tuesday.");
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QCOMPARE(card->longDescription(), "Compost comes on Tuesday.");
    }

    void aBadLinkKeepsWhatWasTyped()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().createLinkMessage(false);
        journey.fill("description", "Worth a read");
        journey.fill("link", "example.org/guide");
        garden.saveRefused("LinkCardStateVO.linkWrongFormatAlert");
        QCOMPARE(journey.value("link", "text"), "example.org/guide");
        QCOMPARE(journey.value("description", "text"), "Worth a read");

        journey.fill("link", "https://example.org/Guide?Page=2");
        journey.screenshot("EditLinkView");
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(garden.posted("Worth a read"));
        QCOMPARE(garden.service.requests("New_AddLinkH").last()["Linkk"], "https://example.org/Guide?Page=2");

        garden.wall().createLinkMessage(true);
        QVERIFY(journey.sees(
            "=" + localeText("mobile.mobileRoomView.wallComponent.controls.new_googleLink_header")));
        journey.fill("link", "https://example.org/d/1");
        garden.saveRefused("LinkCardStateVO.googleLinkWrongFormatAlert");
    }

    void aPollNeedsTwoAnswers()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().createPollMessage(false);
        journey.fill("question", "Shall we plant sunflowers?");
        journey.fill("answer1/answer", " Yes ");
        garden.saveRefused("PollCardStateVO.pollWrongFormatAlert");
        QCOMPARE(journey.value("answer1/answer", "text"), "Yes");
        QCOMPARE(journey.value("answer5/answer", "placeholderText"), "Answer 5");

        journey.tap("answer1/answer");
        journey.press(Qt::Key_Return);
        journey.type("Only along the fence");
        QCOMPARE(journey.value("answer2/answer", "text"), "Only along the fence");
        journey.tap("answer5/answer");
        journey.press(Qt::Key_Return);
        QVERIFY(journey.item("answer5/answer")->hasActiveFocus());
        journey.screenshot("EditPollView");

        journey.tap("isPollSettingState");
        QVERIFY(journey.sees("isMultipleAnswer"));
        QVERIFY(journey.seesNo("goBack"));
        journey.tap("isMultipleAnswer");
        journey.screenshot("EditPollView-settings");
        journey.pressBack();
        QVERIFY(journey.sees("question"));
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(garden.posted("Shall we plant sunflowers?"));
        const demo::Request sent = garden.service.requests("New_AddPool").last();
        QCOMPARE(sent["Answ2"], "Only along the fence");
        QCOMPARE(sent["AMultiAnswers"], "true");
    }

    void aTaskIsOnlyAQuestion()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().createPollMessage(true);
        QVERIFY(journey.sees("question"));
        QVERIFY(journey.seesNo("answer1"));
        QVERIFY(journey.seesNo("pictureButtons"));
        garden.saveRefused("PollCardStateVO.regpollWrongFormatAlert");
        journey.fill("question", "Sweep the shed before Sunday");
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(garden.posted("Sweep the shed before Sunday"));
    }

    void theTextOfAFileOrAVideoChanges()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().reloadCardsForRoom();
        const auto card = [&](const QString &text) {
            return CollectionUtil::getObjectById(garden.room->generalGroup()->wallMessages(), text,
                                                 &WallMessageVO::longDescription);
        };
        QVERIFY(journey.waitUntil([&] { return card(demo::cards::pdf) && card(demo::cards::video); }));

        garden.wall().changeCard(card(demo::cards::pdf).get());
        QVERIFY(journey.sees("fileIcon"));
        journey.fill("description", " ");
        garden.saveRefused("wrongCardDescriptionAlert");
        journey.fill("description", "The planting plan, second draft");
        journey.screenshot("EditFileView");
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(card("The planting plan, second draft"));

        garden.wall().changeCard(card(demo::cards::video).get());
        QVERIFY(journey.sees("bitmapImage"));
        journey.screenshot("EditVideoView");
        journey.pressBack();
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(garden.service.requests("New_EditMessage").size() == 1);
    }

    void aPictureFromTheGallery()
    {
        Garden garden;
        Journey &journey = garden.journey;
        fake<FakeMediaPicker>().queueFile(pictures::file("beds.jpg", pictures::jpeg({400, 300})));
        garden.wall().createImageMessage(true);
        QVERIFY(journey.sees("picture"));
        QVERIFY(journey.sees("doNotification"));
        journey.fill("description", "השתילים החדשים ליד השער");
        journey.screenshot("EditPictureView");
        journey.resize(800, 1280);
        journey.screenshot("EditPictureView-tablet");
        journey.tap("save");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.showsToast(localeText("Command.mediaFileComplete")));
        QCOMPARE(garden.service.requests("Uploader.ashx").last()["Descc"], "השתילים החדשים ליד השער");
    }
};

KAMRO_TEST(CardEditorsJourneyTest)
#include "CardEditorsJourneyTest.moc"
