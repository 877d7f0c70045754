/*
 * Passes QML's calls on to PopupUtil, with script functions wrapped as C++ handlers, and passes
 * the pop-up list's and the toaster's signals back to QML.
 */
#include "controller/utils/PopupUtilForQml.h"

#include "platform/Toaster.h"

namespace {

// An argument that is no function, such as undefined, becomes an empty handler.
PopupHandler toHandler(const QJSValue &function)
{
    if (!function.isCallable())
        return {};
    return [function] {
        // A script error comes back from call() as a value and would go unnoticed; throwing
        // carries its text on as a C++ exception.
        if (const QJSValue result = function.call(); result.isError())
            throw std::runtime_error(result.toString().toStdString());
    };
}

} // namespace

PopupUtilForQml::PopupUtilForQml()
{
    // Opening or closing a pop-up changes the count, and with it possibly the top one.
    connect(popupsList(), &kit::ObservableListModel::countChanged, this,
            &PopupUtilForQml::currentPopupChanged);
    connect(&platform::Toaster::instance(), &platform::Toaster::toastRequested, this,
            &PopupUtilForQml::toastRequested);
}

void PopupUtilForQml::showAlert(const QString &message, const QJSValue &okHandler)
{
    PopupUtil::showAlert(message, toHandler(okHandler));
}

void PopupUtilForQml::showDialog(const QString &message, const QJSValue &okHandler,
                                 const QJSValue &cancelHandler)
{
    // The returned pop-up is not handed to QML; the shared list keeps it alive while it is open.
    PopupUtil::showDialog(message, toHandler(okHandler), toHandler(cancelHandler));
}

void PopupUtilForQml::showDialogByClass(const QString &message, const QJSValue &okHandler,
                                        const QJSValue &cancelHandler, const QString &dialogClass)
{
    PopupUtil::showDialogByClass(message, toHandler(okHandler), toHandler(cancelHandler), dialogClass);
}

#include "moc_PopupUtilForQml.cpp"
