#pragma once

#include "platform/IExtensions.h"

#include <QPointer>

// The native side of every extension. It records each call, shows toasts through the Toaster, puts clipboard
// text into FakeRuntime::clipboard and types into the focused input.
class FakeExtensions : public platform::IExtensions
{
public:
    std::unique_ptr<platform::IExtensionContext> createContext(const QString &extensionId) override;

    // Raises a status event on each living context of an extension.
    void raise(const QString &extensionId, const QString &code, const QString &level = {});

    // By function: the arguments of each call, and what it answers.
    QHash<QString, QList<QVariantList>> calls;
    QVariantHash answers{{"getId", "device-1"},
                         {"getDeviceInfo", R"({"model":"Test phone","platform":"iPhone9,1"})"}};
    QMultiHash<QString, QPointer<platform::IExtensionContext>> contexts; // by extension id
    bool refusesContexts = false;
};
