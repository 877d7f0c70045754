/*
 * Records the language code from the command's data in the application model, then fetches the
 * text file named after it and parses that into LocaleModel. The command completes once the reply
 * has been parsed, so a command that follows finds the texts in place.
 */
#include "controller/command/initAppCommands/LocaleCommand.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "platform/HttpLoader.h"

void LocaleCommand::execute()
{
    Log::debug("start localeCommand executing");
    const QString locale = data().value<QString>();
    ApplicationModel::instance().setLocale(locale);

    const QString address = LaunchParams::BASE_URL() + "/references/" + locale + ".txt";
    const auto onLoaded = [this, address](const platform::HttpResponse &response) {
        if (!response.isSuccess())
            return fail("Error loading locale. " + address);
        LocaleModel::instance().parseProperties(response.body);
        // Set after the parsing, so that nobody sees the flag before the texts are there.
        ApplicationModel::instance().setIsLocaleFileLoaded(true);
        Log::debug("LocaleCommand: load locale file finished");
        onComplete();
    };
    platform::HttpLoader::fetch({.url = QUrl(address), .isRepeatable = true}, &LocaleModel::instance(),
                                handler(onLoaded));
}
