#pragma once

#include "kit/collections/ObservableList.h"
#include "model/vo/popup/PopupVO.h"

// The one way to speak to the user outside a screen's own controls. PopupLayer presents what is opened here.
class PopupUtil
{
public:
    PopupUtil() = delete;

    static void showAlert(const QString &message, PopupHandler okHandler = {});
    // Each of these two returns the pop-up that it has opened, for its opener to close.
    static std::shared_ptr<PopupVO> showDialog(const QString &message, PopupHandler okHandler = {},
                                               PopupHandler cancelHandler = {});
    // `dialogClass` is the name of a QML type that is built on BasePopup.
    static std::shared_ptr<PopupVO> showDialogByClass(const QString &message, PopupHandler okHandler,
                                                      PopupHandler cancelHandler, const QString &dialogClass);
    static void showToast(const QString &text);

    // The open pop-ups, in the order of their opening.
    static kit::ObservableList<PopupVO> &popupsList();
    // The top one, or null.
    static std::shared_ptr<PopupVO> currentPopup();
};
