#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/ValueObject.h"

#include <functional>

using PopupHandler = std::function<void()>;

// An open alert or dialog: what it says, which QML type presents it, and what its answers do.
class PopupVO : public kit::ValueObject
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString popupClass READ popupClass CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    PopupVO(QString popupClass, QString message, PopupHandler okHandler, PopupHandler cancelHandler);

    QString popupClass() const { return m_popupClass; }
    QString message() const { return m_message; }

    // Each runs its handler, and then closes the pop-up.
    Q_INVOKABLE void ok() { answer(m_okHandler); }
    Q_INVOKABLE void cancel() { answer(m_cancelHandler); }
    // Closes without an answer.
    Q_INVOKABLE void removePopup() { answer({}); }

signals:
    void closed();

private:
    void answer(PopupHandler handler);

    QString m_popupClass;
    QString m_message;
    PopupHandler m_okHandler;
    PopupHandler m_cancelHandler;
};
