/*
 * Supports cases in which a service call fails or its reply comes late while the user moves on. A
 * Setup brings the client to a screen, script() or trickleFor() disturbs a call, and answered()
 * waits until the replies are in. scene() then sums up the visible state as one string, so a case
 * can compare two moments. The client is driven through its model singletons, and the look-ups by
 * text or name read whatever room or list is current.
 */
#include "support/app/ServiceFaults.h"

#include "controller/AppViewNavigator.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/logger/Log.h"
#include "model/consts/enums/UserSpaceStatus.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/UserVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/login/PassRemindViewVO.h"
#include "model/vo/viewVO/login/RegisterViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "platform/HttpLoader.h"
#include "support/app/Client.h"

using namespace std::chrono_literals;

namespace faults {

void holdRefreshes(bool hold)
{
    // 86400000 ms is a whole day, longer than any case runs. The variables belong to the process,
    // so a case that holds the refreshes has to release them again.
    for (const char *name : {"KAMRO_WALL_REFRESH_MS", "KAMRO_COMMENTS_REFRESH_MS"}) {
        if (hold)
            qputenv(name, "86400000");
        else
            qunsetenv(name);
    }
}

// The fault is set up on the service, not on the client, so it has to be in place before the
// client sends the request.
void script(demo::DemoService &service, const QString &name, Fault fault)
{
    switch (fault) {
    case Fault::Status:
        service.fail(name, 500, "Internal error");
        break;
    case Fault::Closed:
        service.drop(name);
        break;
    case Fault::Silence:
        service.stall(name);
        break;
    case Fault::Malformed:
        service.answer(name, "<html><body>Bad gateway");
        break;
    }
}

void endIt(Fault fault)
{
    // The fake clock jumps by the idle limit; the other faults have already ended the call.
    if (fault == Fault::Silence)
        fake<FakeClock>().advance(20s);
}

void trickleFor(demo::DemoService &service, const QString &name, std::chrono::milliseconds time)
{
    // The idle limit is 20 s: a byte that reaches the client a few steps late still comes in time.
    constexpr std::chrono::milliseconds step = 2s;
    for (auto passed = 0ms; passed < time; passed += step) {
        // The order matters: the byte must have reached the client before its clock moves, or the
        // idle time would add up across steps. For 5 s the loop sends three bytes and advances 2,
        // 2 and 1 s, so the total is exact.
        service.drip(name);
        QTest::qWait(50); // on loopback, ample
        fake<FakeClock>().advance(std::min(step, time - passed));
    }
}

QStringList shown(const Client &client)
{
    // Toasts come first and open pop-ups after them, so the list does not show the order in which
    // they appeared.
    QStringList messages = client.toasts;
    for (const auto &popup : PopupUtil::popupsList())
        messages << popup->message();
    return messages;
}

void forget(Client &client)
{
    // Clears both sources that shown() reads, so that messages of one fault are not taken for
    // those of the next.
    client.toasts.clear();
    while (const auto popup = PopupUtil::currentPopup())
        popup->removePopup();
}

int loggedFaults()
{
    return Log::instance().logText().count("ERROR :: code:");
}

bool isBusy()
{
    return ApplicationModel::instance().isAppBusy();
}

bool answered(int held)
{
    // What a reply that has just been handled queued up may still send a request.
    QCoreApplication::processEvents();
    // `held` is an upper bound: with 1, a single stalled request may stay out, while a second one
    // keeps this waiting. Pass the number of requests the service was told to hold, or this runs
    // into the time-out.
    return test::waitUntil([held] { return platform::HttpLoader::underway() <= held; });
}

QString scene(const Client &client)
{
    // There may be no selected room, as on the sign-in screen, so everything read from it below is
    // guarded.
    const auto room = RoomsModel::selectedRoom();
    // The card stays selected on the wall, out of sight, until another is opened.
    const auto card = client.view() == "CardDetailsView"
                          ? WallModel::instance().cardsListViewVO()->selectedWallMessage()
                          : nullptr;
    QStringList comments;
    // The marker makes opening or closing the vote form change the scene even when the comments
    // stay the same.
    if (card && details().isPollVoteState())
        comments << "(the vote form)";
    if (card) {
        for (const auto &comment : card->commentsCollection())
            comments << comment->messageText();
    }
    QStringList cards;
    QStringList members;
    if (room) {
        // Only the current space's cards count, so a reply that lands in another space leaves this
        // part alone.
        for (const auto &shown : room->currentGroup()->wallMessages())
            cards << shown->longDescription();
        for (const auto &member : room->usersCollection())
            members << member->name() + (member->status() == UserSpaceStatus::IN_SPACE ? " (in)" : "");
    }
    const LoginModel &login = LoginModel::instance();
    // Half-typed forms belong to the scene, so a late reply that empties or overwrites them shows
    // up as a difference.
    const QStringList forms{login.loginViewVO()->email(), login.registerViewVO()->name(),
                            login.registerViewVO()->email(), login.passRemindViewVO()->remindEmail()};
    const LoginInfoVO &user = *ApplicationModel::instance().userInfo();
    // The fields keep fixed places, and a missing room or card becomes "-" instead of dropping
    // out. Without a room the rooms screen starts as "RoomsView | - | - | -". The key is taken
    // from the application and from the phone's secrets, since one could change without the other.
    return QStringList({client.view(), room ? room->courseName() : "-",
                        room ? room->currentGroup()->groupName() : "-", card ? card->longDescription() : "-",
                        comments.join('/'), cards.join('/'), members.join('/'), user.kamroAvatar(),
                        forms.join('/'), user.kamroSpecialKey(),
                        client.storage->secrets.value("userInfoClientKey")})
        .join(" | ");
}

bool shows(const Client &client, const QString &view)
{
    return test::eventually([&] { return client.view() == view; });
}

CardsListViewVO &wall()
{
    return *WallModel::instance().cardsListViewVO();
}

CardDetailStateVO &details()
{
    return *WallModel::instance().cardsDetailViewVO();
}

RoomListViewVO &roomsList()
{
    return *RoomsModel::instance().roomListViewVO();
}

std::shared_ptr<WallMessageVO> card(const QString &text)
{
    // Needs a selected room, and matches the card's whole text.
    return CollectionUtil::getObjectById(RoomsModel::selectedRoom()->currentGroup()->wallMessages(), text,
                                         &WallMessageVO::longDescription);
}

std::shared_ptr<RoomVO> room(const QString &name)
{
    return CollectionUtil::getObjectById(roomsList().roomsCollection(), name, &RoomVO::courseName);
}

bool inGarden(Client &client)
{
    return client.startInRoom();
}

bool atCard(Client &client, const QString &text)
{
    // The wall has to be there first, because card() searches the selected room.
    if (!client.startInRoom())
        return false;
    wall().goToCardDetails(card(text).get());
    return client.reaches("CardDetailsView");
}

bool atRooms(Client &client)
{
    client.storeSignIn();
    client.start();
    // The screen can be up before its rooms are, so a case that looks one up by name has to wait
    // for both.
    return client.reaches("RoomsView") && test::waitUntil([] { return roomsList().roomsLoaded(); });
}

Setup toRoom(const QString &name)
{
    // The lambda runs later than this call, so it captures by value and keeps its own copy of
    // `name`.
    return [=](Client &client) {
        AppViewNavigator::instance().activeState()->goBack();
        // The room is awaited too, since the list may still be filling and selectRoom() is handed
        // the bare pointer of what room() finds.
        if (!shows(client, "RoomsView") || !test::waitUntil([=] { return bool(room(name)); }))
            return false;
        roomsList().selectRoom(room(name).get());
        // The wall's name is the same for every room, so the course name proves that the new room
        // is the selected one.
        return shows(client, "CardsView") && RoomsModel::selectedRoom()->courseName() == name;
    };
}

Setup toCard(const QString &text)
{
    return [=](Client &client) {
        AppViewNavigator::instance().activeState()->goBack();
        // Waits for the screen alone: a request that is still held would keep the application busy
        // and make reaches() fail.
        if (!shows(client, "CardsView"))
            return false;
        wall().goToCardDetails(card(text).get());
        return shows(client, "CardDetailsView");
    };
}

} // namespace faults
