/*
 * Sets up the Qt application, lets the device deal with the command line and a running instance,
 * and then shows the QML main window. The client and the device's launch start together in the
 * callback given to the encrypted store, the client first.
 */
#include "controller/mobileClient.h"
#include "platform/IEncryptedStore.h"
#include "platform/linux/LinuxDevice.h"
#include "view/UIUtil.h"
#include "view/ViewEngine.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QWindow>

int main(int argc, char *argv[])
{
    // The sign-in web view needs this, long before it is loaded.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kamro");
    QGuiApplication::setApplicationDisplayName("Kamro");
    QGuiApplication::setApplicationVersion(KAMRO_VERSION);
    QGuiApplication::setDesktopFileName("kamro");

    platform::LinuxDevice device;
    // An empty optional means that the run goes on; a value, zero included, ends it with that exit
    // code.
    if (const std::optional<int> exitCode = device.parseArguments(QGuiApplication::arguments()))
        return *exitCode;
    if (device.handOverToRunningInstance())
        return EXIT_SUCCESS;

    ViewEngine engine;
    QQmlComponent component(&engine, UIUtil::urlOf("MainWindow"));
    // Declared after the engine, so that the window is destroyed before the engine it was made
    // with.
    const std::unique_ptr<QWindow> window(qobject_cast<QWindow *>(component.create()));
    if (!window)
        qFatal("%s", qPrintable(component.errorString()));
    device.attach(window.get());
    window->show();

    // The sign-in record needs its secrets; the wait for them passes behind the splash.
    platform::IEncryptedStore::instance().open([&device] {
        mobileClient::instance().start();
        device.launch();
    });
    return QGuiApplication::exec();
}
