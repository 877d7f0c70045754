#pragma once

#include "kit/extension/ExtensionBuild.h"
#include "platform/IExtensions.h"

namespace kit {

// The device's utilities. Make one where it is needed, and drop it: NativeUtils().showToast(text).
class NativeUtils
{
public:
    static constexpr const char *EXTENSION_ID = platform::ExtensionId::UTILS;
    static constexpr char DOCUMENTS_DIR[] = "documents";
    static constexpr char BUNDLE_DIR[] = "bundle";

    // Throws when the extension cannot be reached; the next instance tries again.
    explicit NativeUtils(ExtensionBuild build = PACKAGED_BUILD);

    static bool isSupported(ExtensionBuild build = PACKAGED_BUILD);

    // `path` is the file's address or its absolute path. Both are false only when the device answers that
    // nothing on it opened the file; one that answers nothing has shown its own chooser.
    bool openWithDefaultApplications(const QString &path, const QString &mimeType,
                                     const QString &chooserTitle) const;
    bool previewFile(const QString &filePath, const QString &basePath = DOCUMENTS_DIR) const;
    QString getId() const;
    // A JSON text of an object of facts about the device, or empty.
    QString getDeviceInfo() const;
    bool canOpenUrl(const QString &url) const;
    bool isAppInstalled(const QString &url) const;
    void showToast(const QString &message) const;

private:
    QVariant callOnDevice(const char *operation, const QString &function,
                          const QVariantList &arguments) const;
    QString askForText(const QString &function) const;

    platform::IExtensionContext *m_context; // shared by all instances; null in the desktop build
};

} // namespace kit
