#pragma once

#include "platform/Context.h"

#include <QObject>
#include <QVariant>

namespace platform {

namespace ExtensionId {
inline constexpr char UTILS[] = "com.solvane.extension";
inline constexpr char CLIPBOARD[] = "com.solvane.extension.AndroidClipboard";
inline constexpr char NATIVE_TEXT[] = "com.solvane.extension.AndroidNativeTextUtil";
inline constexpr char NATIVE_SERVICE[] = "com.solvane.extension.NativeService";
} // namespace ExtensionId

// A line to the native side of one extension. Destroying it releases that side.
class IExtensionContext : public QObject
{
    Q_OBJECT

public:
    // Invalid when the function answers nothing.
    virtual QVariant call(const QString &function, const QVariantList &arguments = {}) = 0;

signals:
    // Never emitted from within call().
    void status(const QString &code, const QString &level);
};

// The native extensions that the application is packaged with.
class IExtensions : public Service<IExtensions>
{
public:
    // Throws std::invalid_argument for an id that the device refuses.
    virtual std::unique_ptr<IExtensionContext> createContext(const QString &extensionId) = 0;
};

} // namespace platform
