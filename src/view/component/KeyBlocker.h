#pragma once

#include "view/component/LateCopy.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// While it is active, nothing typed reaches the application: no key, whether for the focused input, a
// shortcut or the back key, which the mouse's back button is too; and nothing that an input method composes
// or commits. The word being composed as it becomes active is committed first, so that it stays in its input.
// Whatever the input method composed in the meantime is dropped as it ends, and so is the copy of it that
// the input method may commit late.
class KeyBlocker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    ~KeyBlocker() override;

    bool isActive() const { return m_isActive; }
    void setActive(bool isActive);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool block(QEvent *event);
    void stopFiltering();

    bool m_isActive = false;
    bool m_isFiltering = false;
    // What the input method sends, unseen, from the moment that this becomes active.
    LateCopy m_copy;
};
