/*
 * Connects the application-wide error and connection signals to the log when it is constructed,
 * and then, in start(), logs the time since launch and runs the initialising command. The
 * constructor comes first, so what goes wrong during start() already has its listeners.
 */
#include "controller/mobileClient.h"

#include "controller/command/LogToServerCommand.h"
#include "controller/command/initAppCommands/InitApplicationCommandEvent.h"
#include "controller/utils/logger/Log.h"
#include "platform/UncaughtErrors.h"

namespace {

constexpr auto HTTP_IDLE_TIMEOUT = 20s;

void logUncaughtError(const QString &errorId, const QString &message)
{
    LogUtil::logToFile(">>> uncaughtErrorHandler error:: [ " + errorId + " ]::[ " + message + " ]");
}

// A lost connection is reported through the same command as a REST fault, as IO_ERROR.
void reportLostConnection()
{
    kit::Commands::run<LogToServerCommand>(kit::RestFault::IO_ERROR);
}

} // namespace

mobileClient::mobileClient()
{
    connect(&platform::UncaughtErrors::instance(), &platform::UncaughtErrors::caught, this, logUncaughtError);
    connect(&KamroService::instance(), &KamroService::connectionLost, this, reportLostConnection);
    // A static setting, not one of a single loader.
    platform::HttpLoader::setIdleTimeout(HTTP_IDLE_TIMEOUT);
}

void mobileClient::start()
{
    LogUtil::logToFile("INIT TIME = " + QString::number(platform::IClock::instance().sinceLaunch().count()));
    kit::Commands::run(std::make_shared<InitApplicationCommandEvent>(AppViewNavigator::instance()));
}
