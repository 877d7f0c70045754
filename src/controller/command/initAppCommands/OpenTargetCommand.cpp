#include "controller/command/initAppCommands/OpenTargetCommand.h"

#include "kit/corecommands/SequenceCommand.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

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

    const auto target = std::exchange(application.invokeData, nullptr);
    const WallModel &wall = WallModel::instance();
    const kit::StateVO *screen = nullptr;
    if (target->isCard()) {
        wall.cardsDetailViewVO()->target = target;
        screen = wall.cardsDetailViewVO().get();
    } else {
        wall.cardsListViewVO()->target = target;
        screen = wall.cardsListViewVO().get();
    }
    const auto &navigation = static_cast<const kit::SequenceCommandEvent &>(*screen->navigationEvent());
    runNested(std::make_shared<kit::SequenceCommandEvent>(navigation.commands, navigation.data(),
                                                          finishEvent(true), finishEvent(false)));
}
