/*
 * Builds the application's set of view states, hands it to the navigator and links the states by
 * the events that lead from one to another. Apart from the start state, the states belong to the
 * login, rooms and wall models, so the models, the navigator and the links all work on the same
 * objects. A new screen therefore needs two entries here: one in allStates(), to be known to the
 * navigator, and one in wire(), to be reached from another screen.
 */
#include "controller/command/initAppCommands/InitViewNavigatorCommand.h"

#include "controller/AppViewNavigator.h"
#include "controller/command/initAppCommands/OpenTargetCommand.h"
#include "controller/helper/mobileHelper/MobileHelper.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/cards/FileCardStateVO.h"
#include "model/vo/viewVO/cards/ImageCardStateVO.h"
#include "model/vo/viewVO/cards/LinkCardStateVO.h"
#include "model/vo/viewVO/cards/PollCardStateVO.h"
#include "model/vo/viewVO/cards/VideoCardStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/comments/ImageCommentStateVO.h"
#include "model/vo/viewVO/comments/TextCommentStateVO.h"
#include "model/vo/viewVO/comments/VideoCommentStateVO.h"
#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/login/PassRemindViewVO.h"
#include "model/vo/viewVO/login/RegisterViewVO.h"
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"
#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"
#include "model/vo/viewVO/spaces/InviteUserStateVO.h"
#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"

namespace {

// The start state is created here because none of the three models holds one. The others are the
// models' own shared objects, not copies, so a change made through a model shows in this list too.
kit::Items<BaseViewStateVO> allStates(const LoginModel &login, const RoomsModel &rooms, const WallModel &wall)
{
    return {
        std::make_shared<BaseViewStateVO>(AppViewType::START_VIEW, "StartView"),
        login.introViewVO(),
        login.loginViewVO(),
        login.passRemindViewVO(),
        login.registerViewVO(),
        rooms.roomListViewVO(),
        rooms.editRoomViewVO(),
        rooms.joinRoomViewVO(),
        rooms.profileViewVO(),
        wall.cardsListViewVO(),
        wall.changeSpaceStateVO(),
        wall.inviteUserStateVO(),
        wall.linkCardStateVO(),
        wall.alertCardStateVO(),
        wall.pollCardStateVO(),
        wall.imageCardStateVO(),
        wall.videoCardStateVO(),
        wall.fileCardStateVO(),
        wall.cardsDetailViewVO(),
        wall.textCommentStateVO(),
        wall.imageCommentStateVO(),
        wall.videoCommentStateVO(),
        wall.sendByEmailStateVO(),
        wall.inviteFromContactsStateVO(),
    };
}

// Each assignment gives a state the event that takes the user to another screen, usually the
// target's own navigationEvent(). The states thus need not know each other. Three states get no
// such way in here: the start, the intro and the room list.
void wire(const LoginModel &login, const RoomsModel &rooms, const WallModel &wall)
{
    login.introViewVO()->loginStateEvent = login.loginViewVO()->navigationEvent();
    login.introViewVO()->registerStateEvent = login.registerViewVO()->navigationEvent();
    // A link that came while nobody was signed in opens once somebody is.
    login.loginViewVO()->finishLoginEvent = OpenTargetCommand::afterSignInEvent();
    login.loginViewVO()->passRemindEvent = login.passRemindViewVO()->navigationEvent();
    // Registering ends with the same event as signing in, so a waiting link opens after either.
    login.registerViewVO()->finishLoginEvent = OpenTargetCommand::afterSignInEvent();

    RoomListViewVO &roomList = *rooms.roomListViewVO();
    roomList.editRoomEvent = rooms.editRoomViewVO()->navigationEvent();
    roomList.joinRoomEvent = rooms.joinRoomViewVO()->navigationEvent();
    roomList.showProfileEvent = rooms.profileViewVO()->navigationEvent();
    roomList.cardListEvent = wall.cardsListViewVO()->navigationEvent();
    // Joining a room leads straight to the wall, the same target as cardListEvent above, without a
    // stop at the room list.
    rooms.joinRoomViewVO()->joinSuccessEvent = wall.cardsListViewVO()->navigationEvent();

    // The wall is the hub: the screens for changing the space, inviting users and making each kind
    // of card, and the card details, are all reached from it.
    CardsListViewVO &cards = *wall.cardsListViewVO();
    cards.changeSpaceStateEvent = wall.changeSpaceStateVO()->navigationEvent();
    cards.inviteUsersStateEvent = wall.inviteUserStateVO()->navigationEvent();
    cards.linkCardStateEvent = wall.linkCardStateVO()->navigationEvent();
    cards.alertCardStateEvent = wall.alertCardStateVO()->navigationEvent();
    cards.pollCardStateEvent = wall.pollCardStateVO()->navigationEvent();
    cards.imageCardStateEvent = wall.imageCardStateVO()->navigationEvent();
    cards.videoCardStateEvent = wall.videoCardStateVO()->navigationEvent();
    cards.fileCardStateEvent = wall.fileCardStateVO()->navigationEvent();
    cards.cardDetailStateEvent = wall.cardsDetailViewVO()->navigationEvent();

    // The three comment screens hang on the details, not on the wall, so a comment is written from
    // an opened card.
    CardDetailStateVO &details = *wall.cardsDetailViewVO();
    details.textCommentStateEvent = wall.textCommentStateVO()->navigationEvent();
    details.imageCommentStateEvent = wall.imageCommentStateVO()->navigationEvent();
    details.videoCommentStateEvent = wall.videoCommentStateVO()->navigationEvent();

    // Sending by email and choosing from the contacts are two branches of the invitation screen,
    // which itself opens from the wall.
    InviteUserStateVO &invitation = *wall.inviteUserStateVO();
    invitation.sendByEmailStateEvent = wall.sendByEmailStateVO()->navigationEvent();
    invitation.inviteUsersFromContactsEvent = wall.inviteFromContactsStateVO()->navigationEvent();
}

} // namespace

void InitViewNavigatorCommand::execute()
{
    // The data carries a plain pointer, which is dereferenced at once and not owned here. It must
    // not be null, and the navigator has to outlive the command.
    AppViewNavigator &navigator = *data().value<AppViewNavigator *>();
    ApplicationModel &application = ApplicationModel::instance();

    // The locally stored user is put in place first, before the helper gets the navigator and
    // before the states are registered.
    application.setUserInfo(LoginInfoVO::getFromLocal());
    MobileHelper::initMobileHelper(navigator);

    // Has to be filled before the next step, which builds the navigator's list from its iterators.
    application.states = allStates(LoginModel::instance(), RoomsModel::instance(), WallModel::instance());
    navigator.setNavigationStates({application.states.begin(), application.states.end()});
    // Linking after the registration is enough, because the events are set on the same objects
    // that the navigator was given. It must be done before onComplete(), so that whoever waits for
    // this command finds the screens connected.
    wire(LoginModel::instance(), RoomsModel::instance(), WallModel::instance());
    onComplete();
}
