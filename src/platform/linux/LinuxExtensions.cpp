/*
 * Builds the native context for an extension id and answers its calls by function name. In the
 * contexts defined here, an unknown function gives an invalid QVariant, and a missing argument
 * reads as an invalid value through value(0). Work that ends later is reported by a status event:
 * an HTTP call returns an id at once, and the caller uses that id to collect the outcome after the
 * event.
 */
#include "platform/linux/LinuxExtensions.h"

#include "platform/HttpLoader.h"
#include "platform/NativeText.h"
#include "platform/linux/LinuxRuntime.h"
#include "platform/linux/UtilsExtension.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUuid>

#include <stdexcept>

namespace platform {

namespace {

class ClipboardExtension : public IExtensionContext
{
public:
    QVariant call(const QString &function, const QVariantList &arguments) override
    {
        if (function == "putToClipboard")
            IRuntime::instance().setClipboardText(fromCodeUnits(arguments.value(0)));
        return {};
    }
};

class TextExtension : public IExtensionContext
{
public:
    QVariant call(const QString &function, const QVariantList &arguments) override
    {
        if (function == "setTextToFocusedInput") {
            typeInto(focusedItem(), fromCodeUnits(arguments.value(0)));
            // Goes through the event loop, so that the status comes after call() has returned and
            // not from inside it.
            callLater(0ms, this, [this] { emit status("TextComponentReady", {}); });
        }
        return {};
    }

private:
    // Also while another window is the active one, when no item has the active focus.
    static QQuickItem *focusedItem()
    {
        const auto *window = qobject_cast<QQuickWindow *>(LinuxRuntime::instance().window());
        QQuickItem *item = window ? window->contentItem() : nullptr;
        // Each focus scope knows only its own focused child, so the walk goes down scope by scope.
        // With nothing focused it ends at the content item, and without a Qt Quick window at null.
        while (item && item->scopedFocusItem())
            item = item->scopedFocusItem();
        return item;
    }
};

class HttpExtension : public IExtensionContext
{
public:
    QVariant call(const QString &function, const QVariantList &arguments) override
    {
        const QString argument = arguments.value(0).toString();
        if (function == "callGet")
            return get(QUrl(argument));
        // take() removes the response, so an id can be asked once, for either its body or its
        // error. A second question finds only a default response.
        if (function == "getResponse")
            return QString(m_responses.take(argument).body);
        if (function == "getError")
            return errorOf(m_responses.take(argument));
        return {};
    }

private:
    static constexpr int IO_ERROR = 2032;

    QString get(const QUrl &url)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        HttpLoader::fetch({.url = url}, this, [this, id](const HttpResponse &response) {
            // Stored before the status goes out, so that a listener can collect the response from
            // within the event.
            m_responses.insert(id, response);
            emit status(response.isSuccess() ? "RequestFinished" : "RequestError", id);
        });
        return id;
    }

    // A complete answer gives its HTTP status and body, such as code 404 with the text the server
    // sent. Otherwise there is no answer to quote, and the loader's own error text goes out under
    // IO_ERROR.
    static QVariantMap errorOf(const HttpResponse &response)
    {
        if (response.isComplete())
            return {{"code", response.status.value_or(0)}, {"message", QString(response.body)}};
        return {{"code", IO_ERROR}, {"message", response.error}};
    }

    QHash<QString, HttpResponse> m_responses; // until they are asked for
};

} // namespace

std::unique_ptr<IExtensionContext> LinuxExtensions::createContext(const QString &extensionId)
{
    if (extensionId == ExtensionId::UTILS)
        return std::make_unique<UtilsExtension>();
    if (extensionId == ExtensionId::CLIPBOARD)
        return std::make_unique<ClipboardExtension>();
    if (extensionId == ExtensionId::NATIVE_TEXT)
        return std::make_unique<TextExtension>();
    if (extensionId == ExtensionId::NATIVE_SERVICE)
        return std::make_unique<HttpExtension>();
    throw std::invalid_argument("There is no extension " + extensionId.toStdString());
}

} // namespace platform
