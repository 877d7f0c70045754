/*
 * Writes an error to the log file, shows its message as a toast if the application is in front,
 * and completes with the same error.
 */
#include "controller/command/DisplayErrorCommand.h"

#include "controller/utils/PopupUtil.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/DisplayErrorVO.h"

void DisplayErrorCommand::execute()
{
    const auto error = data().object<DisplayErrorVO>();
    const QString &message = error->messageDisplay;

    const QStringList ownLine{"ERROR: " + (message.isNull() ? "null" : message)};
    // A list that is set but empty logs nothing; only an unset one falls back to the message.
    for (const QString &line : error->messageLog.value_or(ownLine))
        LogUtil::logToFile(line);

    if (!message.isEmpty() && ApplicationModel::instance().isAppActivated())
        PopupUtil::showToast(message);
    onComplete(error);
}
