#include "controller/command/initAppCommands/StartApplicationCommand.h"

#include "controller/command/loginCommands/SignInCommands.h"
#include "controller/utils/logger/Log.h"
#include "kit/corecommands/SequenceCommand.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

using kit::Commands;

namespace {

// Opens the screen of the launch target. If that cannot be loaded the rooms list opens, not to strand the
// user on the start view.
class OpenTargetCommand : public BaseCommand
{
protected:
    void execute() override
    {
        const kit::EventPtr rooms = RoomsModel::instance().roomListViewVO()->navigationEvent();
        const auto target = ApplicationModel::instance().invokeData;
        if (target) {
            const auto &screen = static_cast<const kit::SequenceCommandEvent &>(*target->screenEvent());
            Commands::run(
                std::make_shared<kit::SequenceCommandEvent>(screen.commands, screen.data(), nullptr, rooms));
        } else {
            Commands::run(rooms);
        }
        onComplete();
    }
};

} // namespace

void StartApplicationCommand::execute()
{
    const ApplicationModel &application = ApplicationModel::instance();
    const auto user = application.userInfo();
    const CredentialsVO &credentials = *user->credentials();
    const LoginModel &login = LoginModel::instance();
    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();

    if (user->isSignedIn() && !user->kamroSpecialKey().isEmpty()) {
        rooms.setNeedLogin();
        rooms.resetProperties();
        login.loginViewVO()->savePushToken();
        LogUtil::logToFile("InvokeData" + (application.invokeData ? application.invokeData->toString() : ""));
        Commands::run<OpenTargetCommand>();
    } else if (user->isSignedIn() && !credentials.email().isEmpty() && !credentials.password().isEmpty()) {
        rooms.setNeedLogin();
        Commands::run<CheckUserCommand>(user, kit::commandEvent<OpenTargetCommand>(),
                                        login.loginViewVO()->navigationEvent());
    } else {
        rooms.clearNeedLogin();
        const bool isFirstStart = !user->isSignedIn() && credentials.isFirstLogin();
        Commands::run(isFirstStart ? login.introViewVO()->navigationEvent()
                                   : login.loginViewVO()->navigationEvent());
    }
    onComplete();
}
