/*
 * Tells three kinds of stored record apart. One with a client key goes straight to the launch
 * target or the rooms list, one that is signed in with an email and password but no key repeats
 * its sign-in first, and the rest see the intro or the sign-in form. The command completes once it
 * has started the chosen route, whatever becomes of that route.
 */
#include "controller/command/initAppCommands/StartApplicationCommand.h"

#include "controller/command/initAppCommands/OpenTargetCommand.h"
#include "controller/command/loginCommands/SignInCommands.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

using kit::Commands;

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
        // Without a target, or if it cannot be loaded, the rooms list opens, not to strand the user here.
        Commands::run(OpenTargetCommand::orRoomsEvent());
    } else if (user->isSignedIn() && !credentials.email().isEmpty() && !credentials.password().isEmpty()) {
        rooms.setNeedLogin();
        // Success goes on to the stored target, pushes included, as this is the same user's
        // record; a fault opens the sign-in form.
        Commands::run<CheckUserCommand>(user, OpenTargetCommand::orRoomsEvent(),
                                        login.loginViewVO()->navigationEvent());
    } else {
        rooms.clearNeedLogin();
        // A record that is signed in but lacks an email or password also gets here, and is shown
        // the sign-in form, not the intro.
        const bool isFirstStart = !user->isSignedIn() && credentials.isFirstLogin();
        Commands::run(isFirstStart ? login.introViewVO()->navigationEvent()
                                   : login.loginViewVO()->navigationEvent());
    }
    onComplete();
}
