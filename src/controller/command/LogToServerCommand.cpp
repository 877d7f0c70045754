/*
 * Sends a text to the server's log without raising the spinner, and ends in a fault when it cannot
 * be sent.
 */
#include "controller/command/LogToServerCommand.h"

#include "model/model/ApplicationModel.h"

void LogToServerCommand::execute()
{
    RemoteCommand::execute();

    const QString text = data().value<QString>();
    const ApplicationModel &application = ApplicationModel::instance();
    // Having nothing to report counts as success, even offline or signed out.
    if (text.isEmpty())
        onComplete();
    else if (application.userInfo()->isSignedIn() && application.internetConnectionActive())
        service().logToServer(text, handler([this] { onComplete(); }), handler([this] { onFault(); }));
    else
        onFault();
}
