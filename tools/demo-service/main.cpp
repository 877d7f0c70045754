/*
 * Runs the service as a console program: the port and the data folder come from the command line,
 * the social providers' credentials from the environment. The event loop then serves until the
 * application quits. A std::runtime_error on the way is printed and becomes a failing exit code.
 */
#include "demo-service/DemoService.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <iostream>

int main(int argc, char *argv[])
{
    // Fonts need a platform, but nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable while it is constructed, so the variable has to be set before.
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("demo.service.info=true");

    const QCommandLineOption portOption("port", "The loopback port; 0 picks a free one.", "N", "8470");
    const QCommandLineOption dataOption("data-dir", "Where to keep the data; in memory without it.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in service to run Kamro against.");
    parser.addHelpOption();
    parser.addOptions({portOption, dataOption});
    parser.process(application);

    bool isPort = false;
    // Fails for text and for numbers above 65535, such as 70000. showHelp() then ends the process,
    // so no unparsed port gets further.
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (!isPort)
        parser.showHelp(EXIT_FAILURE);

    try {
        const demo::DemoService service({
            .port = port,
            .dataDir = parser.value(dataOption),
            .hashIterations = 20'000,
            .keepsRequests = false,
            .googleClientId = qEnvironmentVariable("KAMRO_GOOGLE_CLIENT_ID"),
            .googleSecret = qEnvironmentVariable("KAMRO_GOOGLE_SECRET"),
            .facebookAppId = qEnvironmentVariable("KAMRO_FACEBOOK_APP_ID"),
            .facebookAppToken = qEnvironmentVariable("KAMRO_FACEBOOK_APP_TOKEN"),
        });
        // std::endl flushes, so a program that reads this through a pipe gets the line before the
        // loop starts.
        std::cout << "Listening on " << service.url().toString().toStdString() << std::endl;
        // Runs inside the block because the service has to outlive the loop.
        return QGuiApplication::exec();
    } catch (const std::runtime_error &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
