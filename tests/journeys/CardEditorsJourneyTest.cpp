/*
 * Drives the card editors of a room's wall through the user interface and checks what the screen,
 * the model and the demo service then hold. Garden signs in, opens the garden room and offers the
 * steps the tests share: opening an editor from the toolbar, a save that is refused, finding a
 * card by its text. The usual path is a refused save, a corrected one, the return to CardsView and
 * a look at the card or request that came of it. Changing an existing card skips the toolbar: the
 * test hands the model's card to the wall's changeCard, which brings up the editor.
 */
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

// Maya, on the wall of her garden's main space.
struct Garden
{
    // The sign-in is stored before start, so that the app comes up on RoomsView. The room is read
    // only once CardsView is there, since the tap on the garden is what selects it.
    Garden()
    {
        journey.storeSignIn();
        journey.start();
        QVERIFY(journey.reaches("RoomsView"));
        journey.tap(QString("=") + demo::rooms::garden);
        QVERIFY(journey.reaches("CardsView"));
        room = RoomsModel::selectedRoom();
    }

    CardsListViewVO &wall() const { return *WallModel::instance().cardsListViewVO(); }

    // Matches the whole text as the model holds it now, so line breaks must be given as carriage
    // return plus line feed, and an edited card is found by its new text.
    std::shared_ptr<WallMessageVO> card(const QString &text) const
    {
        return CollectionUtil::getObjectById(room->generalGroup()->wallMessages(), text,
                                             &WallMessageVO::longDescription);
    }

    // From the toolbar under the compose bar.
    void add(const QString &button) { journey.tap("cardActions/" + button); }

    // Asks the service rather than the app's model, so true means the card has arrived there. A
    // runtime_error from the lookup counts as "not posted", which lets the caller's QVERIFY report
    // it as an ordinary failure.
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
        // Waits for the alert before tapping ok, and then for its text to go, so that the caller's
        // next tap or fill meets the editor again.
        QVERIFY(journey.sees("=" + localeText(key)));
        journey.tap("ok");
        QVERIFY(journey.seesNo("=" + localeText(key)));
    }

    // Must stay above journey, which is built from it: members are initialised in this order and
    // destroyed in reverse, so the service outlives the journey.
    demo::DemoService service;
    Journey journey{service};
    std::shared_ptr<RoomVO> room;
};

} // namespace

// Each test builds its own Garden with its own service, so request counts and last() speak only of
// what that test sent.
class CardEditorsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void writeANoteAndChangeIt()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.add("addNoteInited");
        QVERIFY(journey.sees("description"));
        QVERIFY(journey.value("doNotification", "checked").toBool());
        // Nothing has been typed yet: this is the empty description being refused.
        garden.saveRefused("wrongCardDescriptionAlert");

        journey.fill("description", "Compost delivery on Monday.\nPlease keep the gate clear.");
        journey.screenshot("EditCardView");
        // The tab order under test runs from description to doNotification to goBack.
        journey.press(Qt::Key_Tab);
        QVERIFY(journey.item("doNotification")->hasActiveFocus());
        journey.press(Qt::Key_Tab);
        QVERIFY(journey.item("goBack")->hasActiveFocus());
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        // The single line feed typed above arrives as carriage return plus line feed, so the
        // lookups from here on use that form.
        QVERIFY(garden.posted("Compost delivery on Monday.\r\nPlease keep the gate clear."));
        const auto card = garden.card("Compost delivery on Monday.\r\nPlease keep the gate clear.");
        QVERIFY(card);
        QVERIFY(journey.sees("=Compost delivery on Monday.\r\nPlease keep the gate clear."));
        journey.screenshot("CardsView-toolbar");
        journey.resize(800, 1280);
        journey.screenshot("CardsView-toolbar-tablet");
        journey.resize(360, 640);

        // changeCard is given a raw pointer; the shared pointer in card keeps the object alive
        // while the editor is open.
        garden.wall().changeCard(card.get());
        QVERIFY(journey.sees("=" + localeText("EditCardView.changeTextHeader")));
        QVERIFY(journey.seesNo("doNotification"));
        // The user goes on from the end of the text.
        QVERIFY(journey.waitUntil([&] {
            const QQuickItem *description = journey.item("description");
            return description && description->hasActiveFocus();
        }));
        // Typing adds at the cursor, whereas fill would replace the text, so this also proves that
        // the cursor stood at the end.
        journey.type(" Thank you!");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        // Reads the object fetched before the edit, so the change has to be made to that card
        // itself and not to a new one put in its place.
        QCOMPARE(card->longDescription(),
                 "Compost delivery on Monday.\r\nPlease keep the gate clear. Thank you!");
    }

    void aBadLinkKeepsWhatWasTyped()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.add("addLinkInited");
        journey.fill("description", "Worth a read");
        journey.fill("link", "example.org/guide");
        garden.saveRefused("LinkCardStateVO.linkWrongFormatAlert");
        QCOMPARE(journey.value("link", "text"), "example.org/guide");
        QCOMPARE(journey.value("description", "text"), "Worth a read");

        journey.fill("link", "https://example.org/Guide?Page=2");
        journey.screenshot("EditLinkView");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        QVERIFY(garden.posted("Worth a read"));
        // The capitals in "Guide" and "Page" must arrive as they were typed.
        QCOMPARE(garden.service.requests("New_AddLinkH").last()["Linkk"], "https://example.org/Guide?Page=2");

        garden.add("addGoogleLinkInited");
        QVERIFY(journey.sees(
            "=" + localeText("mobile.mobileRoomView.wallComponent.controls.new_googleLink_header")));
        // A full https address, of the kind the plain link editor has just accepted, is still
        // refused here: this editor has a narrower rule and its own alert.
        journey.fill("link", "https://example.org/d/1");
        garden.saveRefused("LinkCardStateVO.googleLinkWrongFormatAlert");
    }

    void aPollNeedsTwoAnswers()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.add("addPollInited");
        journey.fill("question", "Shall we plant sunflowers?");
        // One answer is too few for a poll. The spaces around it show the trimming: after the
        // refused save the field holds "Yes".
        journey.fill("answer1/answer", " Yes ");
        garden.saveRefused("PollCardStateVO.pollWrongFormatAlert");
        QCOMPARE(journey.value("answer1/answer", "text"), "Yes");
        QCOMPARE(journey.value("answer5/answer", "placeholderText"), "Answer 5");

        journey.tap("answer1/answer");
        // Return moves the focus on to the next answer, so the text typed without another tap
        // lands in answer2.
        journey.press(Qt::Key_Return);
        journey.type("Only along the fence");
        QCOMPARE(journey.value("answer2/answer", "text"), "Only along the fence");
        journey.tap("answer5/answer");
        // There is no further answer to go to, so Return leaves the focus where it is.
        journey.press(Qt::Key_Return);
        QVERIFY(journey.item("answer5/answer")->hasActiveFocus());
        journey.screenshot("EditPollView");

        // The settings take the place of the form, goBack included. Back closes only them, and the
        // question has to show again before the poll is saved.
        journey.tap("isPollSettingState");
        QVERIFY(journey.sees("isMultipleAnswer"));
        QVERIFY(journey.seesNo("goBack"));
        journey.tap("isMultipleAnswer");
        journey.screenshot("EditPollView-settings");
        journey.pressBack();
        QVERIFY(journey.sees("question"));
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        QVERIFY(garden.posted("Shall we plant sunflowers?"));
        const demo::Request sent = garden.service.requests("New_AddPool").last();
        QCOMPARE(sent["Answ2"], "Only along the fence");
        QCOMPARE(sent["AMultiAnswers"], "true");
    }

    void aTaskIsOnlyAQuestion()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.add("addRegPollInited");
        QVERIFY(journey.sees("question"));
        // A task shares the question input with the poll but offers neither answers nor picture
        // buttons, and an empty question has an alert of its own.
        QVERIFY(journey.seesNo("answer1"));
        QVERIFY(journey.seesNo("pictureButtons"));
        garden.saveRefused("PollCardStateVO.regpollWrongFormatAlert");
        journey.fill("question", "Sweep the shed before Sunday");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        QVERIFY(garden.posted("Sweep the shed before Sunday"));
    }

    void theTextOfAFileOrAVideoChanges()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.wall().changeCard(garden.card(demo::cards::pdf).get());
        QVERIFY(journey.sees("fileIcon"));
        // A lone space counts as no description.
        journey.fill("description", " ");
        garden.saveRefused("wrongCardDescriptionAlert");
        journey.fill("description", "The planting plan, second draft");
        journey.screenshot("EditFileView");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        QVERIFY(garden.card("The planting plan, second draft"));

        garden.wall().changeCard(garden.card(demo::cards::video).get());
        QVERIFY(journey.sees("bitmapImage"));
        journey.screenshot("EditVideoView");
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
        // Only the pdf's accepted save sent an edit; the refused save and leaving the video's
        // editor by back sent none.
        QVERIFY(garden.service.requests("New_EditMessage").size() == 1);
    }

    void aPictureFromTheGallery()
    {
        Garden garden;
        Journey &journey = garden.journey;
        // Queued before takeImage is tapped, so that the picker has a file to hand over when the
        // app asks for one.
        fake<FakeMediaPicker>().queueFile(pictures::file("beds.jpg", pictures::jpeg({400, 300})));
        garden.add("takeImage");
        QVERIFY(journey.sees("picture"));
        QVERIFY(journey.sees("doNotification"));
        journey.fill("description", "השתילים החדשים ליד השער");
        journey.screenshot("EditPictureView");
        journey.resize(800, 1280);
        journey.screenshot("EditPictureView-tablet");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        // last() needs a request to be there, so the upload's toast is awaited first.
        QVERIFY(journey.showsToast(localeText("Command.mediaFileComplete")));
        QCOMPARE(garden.service.requests("Uploader.ashx").last()["Descc"], "השתילים החדשים ליד השער");
    }
};

KAMRO_TEST(CardEditorsJourneyTest)
#include "CardEditorsJourneyTest.moc"
