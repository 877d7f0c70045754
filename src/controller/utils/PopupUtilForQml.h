/*
 * Gives QML a singleton named PopupUtil that forwards to the static C++ class of that name. QML
 * binds to the popup list and the current popup, and passes JavaScript functions as handlers.
 */
#pragma once

#include "controller/utils/PopupUtil.h"

#include <QJSValue>

// PopupUtil as QML sees it: the handlers are JavaScript functions.
class PopupUtilForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupUtil)
    QML_SINGLETON
    Q_PROPERTY(kit::ObservableListModel *popupsList READ popupsList CONSTANT)
    Q_PROPERTY(PopupVO *currentPopup READ currentPopup NOTIFY currentPopupChanged)

public:
    PopupUtilForQml();

    // A handler that QML leaves out arrives as an undefined QJSValue, which is not callable.
    Q_INVOKABLE void showAlert(const QString &message, const QJSValue &okHandler = QJSValue());
    Q_INVOKABLE void showDialog(const QString &message, const QJSValue &okHandler = QJSValue(),
                                const QJSValue &cancelHandler = QJSValue());
    Q_INVOKABLE void showDialogByClass(const QString &message, const QJSValue &okHandler,
                                       const QJSValue &cancelHandler, const QString &dialogClass);
    Q_INVOKABLE void showToast(const QString &text) { PopupUtil::showToast(text); }

    // The property is CONSTANT, so bindings never read it again: PopupUtil has to return the same
    // list every time.
    kit::ObservableListModel *popupsList() const { return &PopupUtil::popupsList(); }
    PopupVO *currentPopup() const { return PopupUtil::currentPopup().get(); }

signals:
    void currentPopupChanged();
    void toastRequested(const QString &text);
};
