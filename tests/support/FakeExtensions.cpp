/*
 * Plays the native side of extensions: call() records its arguments in the shared FakeExtensions,
 * acts out three of the functions and returns the answer that the test prepared. createContext()
 * gives the context to its caller and keeps only a guarded pointer, through which raise() later
 * reaches it.
 */
#include "support/FakeExtensions.h"

#include "platform/NativeText.h"
#include "platform/Toaster.h"
#include "support/FakeDevice.h"

#include <QGuiApplication>

using namespace platform;

namespace {

class FakeContext : public IExtensionContext
{
public:
    QVariant call(const QString &function, const QVariantList &arguments) override
    {
        FakeExtensions &extensions = fake<FakeExtensions>();
        extensions.calls[function] << arguments;

        if (function == "showToast") {
            emit Toaster::instance().toastRequested(arguments[0].toString());
        } else if (function == "putToClipboard") {
            IRuntime::instance().setClipboardText(fromCodeUnits(arguments[0]));
        } else if (function == "setTextToFocusedInput") {
            typeInto(QGuiApplication::focusObject(), fromCodeUnits(arguments[0]));
            callLater(0ms, this, [this] { emit status("TextComponentReady", {}); });
        }
        // A function without a prepared answer returns an invalid QVariant, and is recorded all
        // the same.
        return extensions.answers.value(function);
    }
};

} // namespace

std::unique_ptr<IExtensionContext> FakeExtensions::createContext(const QString &extensionId)
{
    // Thrown before anything is made or listed, so a refused context leaves no trace in
    // `contexts`.
    if (refusesContexts)
        throw std::invalid_argument("Refused");
    auto context = std::make_unique<FakeContext>();
    // The hash holds several contexts for one id, so a second one does not replace the first.
    contexts.insert(extensionId, context.get());
    return context;
}

void FakeExtensions::raise(const QString &extensionId, const QString &code, const QString &level)
{
    for (IExtensionContext *context : contexts.values(extensionId)) {
        // The pointer is null once its context is gone, even if a handler of this very event
        // destroyed it. values() returned a copy, so handlers may also create contexts during the
        // loop.
        if (context)
            emit context->status(code, level);
    }
}
