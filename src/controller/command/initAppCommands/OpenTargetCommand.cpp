/*
 * Takes the stored target out of ApplicationModel, puts it on the card details or the cards list
 * state, and runs that state's navigation as a nested command, whose end becomes this command's
 * own. The two static events give the rooms list as the fault route, so a start or a sign-in still
 * leads somewhere when no target opens.
 */
#include "controller/command/initAppCommands/OpenTargetCommand.h"

#include "controller/AppViewNavigator.h"
#include "controller/utils/PopupUtil.h"
#include "kit/corecommands/SequenceCommand.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

namespace {

// The question that a target waits on, while it is open.
struct TargetQuestion
{
    std::weak_ptr<PopupVO> popup;
};

} // namespace

kit::EventPtr OpenTargetCommand::orRoomsEvent()
{
    return kit::commandEvent<OpenTargetCommand>({}, nullptr,
                                                RoomsModel::instance().roomListViewVO()->navigationEvent());
}

kit::EventPtr OpenTargetCommand::afterSignInEvent()
{
    return kit::commandEvent<OpenLinkTargetCommand>(
        {}, nullptr, RoomsModel::instance().roomListViewVO()->navigationEvent());
}

void OpenLinkTargetCommand::execute()
{
    // With a push target dropped here, the base finds nothing stored and faults, which leads on to
    // the rooms list.
    if (auto &target = ApplicationModel::instance().invokeData; target && target->isFromPush)
        target.reset();
    OpenTargetCommand::execute();
}

void OpenTargetCommand::execute()
{
    ApplicationModel &application = ApplicationModel::instance();
    const LoginInfoVO &user = *application.userInfo();
    // A record without a client key is one whose sign-in is still to come.
    if (!application.invokeData || !user.isSignedIn() || user.kamroSpecialKey().isEmpty())
        return onFault();

    // The store is emptied before anything is asked or loaded, so one target is tried once and a
    // later run does not open it again.
    const auto target = std::exchange(application.invokeData, nullptr);
    const BaseViewStateVO *shown = AppViewNavigator::instance().activeState();
    if (!shown || !shown->hasUnsavedWork())
        return open(target);

    // Only the newest target is asked about: one that came before it goes, with its question.
    std::weak_ptr<PopupVO> &asking = platform::Context::get<TargetQuestion>().popup;
    // The pointer is weak: a question that no longer exists locks to null and is passed over.
    if (const auto earlier = asking.lock())
        earlier->removePopup();
    asking =
        PopupUtil::showDialog(localeText("EditRoomView.backQuestion"),
                              handler([this, target] { open(target); }), handler([this] { onComplete(); }));
}

void OpenTargetCommand::open(std::shared_ptr<InvokeDataVO> target)
{
    const WallModel &wall = WallModel::instance();
    const kit::StateVO *screen = nullptr;
    if (target->isCard()) {
        wall.cardsDetailViewVO()->target = std::move(target);
        screen = wall.cardsDetailViewVO().get();
    } else {
        wall.cardsListViewVO()->target = std::move(target);
        screen = wall.cardsListViewVO().get();
    }
    // The cast is unchecked, so the navigation event of both screens must be a
    // SequenceCommandEvent. Its commands and data go into a new sequence that ends in this
    // command's finish events, true for completion and false for a fault.
    const auto &navigation = static_cast<const kit::SequenceCommandEvent &>(*screen->navigationEvent());
    runNested(std::make_shared<kit::SequenceCommandEvent>(navigation.commands, navigation.data(),
                                                          finishEvent(true), finishEvent(false)));
}
