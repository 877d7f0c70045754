/*
 * Opens pop-ups by appending them to one shared list, whose last item is the current one. Alerts
 * and dialogs all pass through showDialogByClass(), which also arranges that a pop-up leaves the
 * list when it reports that it has closed.
 */
#include "controller/utils/PopupUtil.h"

#include "kit/extension/NativeUtils.h"
#include "platform/IRuntime.h"

namespace {

// Held by the platform context, from which popupsList() fetches it at each call.
struct PopupStack
{
    kit::ObservableList<PopupVO> popups;
};

} // namespace

void PopupUtil::showAlert(const QString &message, PopupHandler okHandler)
{
    showDialogByClass(message, std::move(okHandler), {}, "MobileAlert");
}

std::shared_ptr<PopupVO> PopupUtil::showDialog(const QString &message, PopupHandler okHandler,
                                               PopupHandler cancelHandler)
{
    return showDialogByClass(message, std::move(okHandler), std::move(cancelHandler), "MobileDialog");
}

std::shared_ptr<PopupVO> PopupUtil::showDialogByClass(const QString &message, PopupHandler okHandler,
                                                      PopupHandler cancelHandler, const QString &dialogClass)
{
    const auto popup =
        std::make_shared<PopupVO>(dialogClass, message, std::move(okHandler), std::move(cancelHandler));
    // The lambda keeps a plain pointer, used only to compare addresses. A shared pointer here
    // would let the pop-up's own connection keep it alive.
    QObject::connect(popup.get(), &PopupVO::closed, &popupsList(), [closed = popup.get()] {
        popupsList().removeIf([closed](const PopupVO &open) { return &open == closed; });
    });
    popupsList().append(popup);
    return popup;
}

void PopupUtil::showToast(const QString &text)
{
    // In the simulator an alert with the text stands in for the native toast.
    if (platform::capabilities().isSimulator())
        showAlert("TOAST - " + text);
    else
        kit::NativeUtils().showToast(text);
}

kit::ObservableList<PopupVO> &PopupUtil::popupsList()
{
    return platform::Context::get<PopupStack>().popups;
}

std::shared_ptr<PopupVO> PopupUtil::currentPopup()
{
    // The test for an empty list is needed, as back() has no item to give there.
    return popupsList().isEmpty() ? nullptr : popupsList().items().back();
}
