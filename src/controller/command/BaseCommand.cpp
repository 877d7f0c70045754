/*
 * Gives commands their shared ways to fail and to delay work, all tied to the session that was
 * current when the command was built.
 */
#include "controller/command/BaseCommand.h"

#include "controller/command/DisplayErrorCommand.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/DisplayErrorVO.h"
#include "platform/IClock.h"

BaseCommand::BaseCommand()
    : m_session(ApplicationModel::instance().session())
{}

std::shared_ptr<RoomVO> BaseCommand::selectedRoom()
{
    return RoomsModel::selectedRoom();
}

void BaseCommand::fail(const QString &message, const std::optional<QStringList> &logLines)
{
    const auto error = std::make_shared<DisplayErrorVO>();
    error->messageDisplay = message;
    error->messageLog = logLines;
    // The fault passes through DisplayErrorCommand, which does the logging and the toast.
    faultThrough(kit::commandClass<DisplayErrorCommand>, error);
}

void BaseCommand::failFor(const kit::RestFault &fault, const QString &key)
{
    fail(localeText(fault.isUnanswered() ? "Command.fail.connectionIssue" : key));
}

void BaseCommand::later(std::chrono::milliseconds delay, std::function<void()> work)
{
    // Once the session object is gone m_session is null, and the work is dropped instead of
    // scheduled.
    if (!isCalledOff())
        platform::callLater(delay, m_session, handler(std::move(work)));
}
