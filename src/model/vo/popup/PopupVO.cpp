/*
 * Carries out a pop-up's answer: at most one handler runs, and then closed() is emitted.
 */
#include "model/vo/popup/PopupVO.h"

#include "platform/UncaughtErrors.h"

PopupVO::PopupVO(QString popupClass, QString message, PopupHandler okHandler, PopupHandler cancelHandler)
    : m_popupClass(std::move(popupClass))
    , m_message(std::move(message))
    , m_okHandler(std::move(okHandler))
    , m_cancelHandler(std::move(cancelHandler))
{}

void PopupVO::answer(PopupHandler handler)
{
    // Closing drops the stack's share of this object.
    const auto self = shared_from_this();
    // The chosen handler was passed by value and survives this. A second answer given while it
    // runs finds no handler left.
    m_okHandler = {};
    m_cancelHandler = {};
    if (handler)
        platform::UncaughtErrors::guard(handler);
    emit closed();
}

#include "moc_PopupVO.cpp"
