#include "platform/linux/UtilsExtension.h"

#include "platform/IFileSystem.h"
#include "platform/IRuntime.h"
#include "platform/Toaster.h"
#include "platform/ViewableFile.h"
#include "platform/linux/Installation.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

void showToast(const QString &text)
{
    emit Toaster::instance().toastRequested(text);
}

// The desktop picks the application, by what the file holds; nothing that runs or installs reaches it. The
// answer is whether it went to one, so that the application can say when nothing here opens it.
bool openFile(const QString &path)
{
    return ViewableFile::isViewable(path) && IRuntime::instance().openUrl(QUrl::fromLocalFile(path));
}

QString pathOf(const QString &addressOrPath)
{
    return QDir::isAbsolutePath(addressOrPath) ? addressOrPath : QUrl(addressOrPath).toLocalFile();
}

// Empty for a path that leads out of its base folder.
QString pathUnder(const QString &baseName, const QString &relativePath)
{
    const QDir base = baseName == "bundle" ? QDir(QCoreApplication::applicationDirPath())
                                           : IFileSystem::instance().documentsDirectory();
    const QString path = QDir::cleanPath(base.absoluteFilePath(relativePath));
    return path.startsWith(base.absolutePath() + '/') ? path : QString();
}

// Random, so that the service cannot tie it to anything else on the machine.
QString deviceId()
{
    return Installation::randomId("device").left(16);
}

QString deviceInfo()
{
    const QJsonObject facts{{"model", QSysInfo::prettyProductName()},
                            {"platform", QSysInfo::kernelType() + '-' + QSysInfo::currentCpuArchitecture()}};
    return QJsonDocument(facts).toJson(QJsonDocument::Compact);
}

bool isSchemeClaimed(const QString &scheme)
{
    const QStringList lists =
        QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list")
        + QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeapps.list")
        + QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeinfo.cache");
    return std::ranges::any_of(lists, [&](const QString &path) {
        const QSettings list(path, QSettings::IniFormat);
        const QString type = "/x-scheme-handler/" + scheme;
        return list.contains("Default Applications" + type) || list.contains("Added Associations" + type)
               || list.contains("MIME Cache" + type);
    });
}

} // namespace

QVariant UtilsExtension::call(const QString &function, const QVariantList &arguments)
{
    const QString first = arguments.value(0).toString();
    if (function == "getId")
        return deviceId();
    if (function == "getDeviceInfo")
        return deviceInfo();
    if (function == "canOpenUrl" || function == "isAppInstalled")
        return isSchemeClaimed(QUrl(first).scheme());

    if (function == "openWith")
        return openFile(pathOf(first));
    if (function == "openWith2")
        return openFile(pathUnder(arguments.value(1).toString(), first));
    if (function == "showToast")
        showToast(first);
    return {};
}

} // namespace platform
