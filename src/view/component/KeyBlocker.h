#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// While it is active, nothing typed reaches the application: no key, whether for the focused input, a
// shortcut or the back key, which the mouse's back button is too; and nothing that an input method composes
// or commits. The word being composed as it becomes active is committed first, so that it stays in its input.
// Whatever the input method composed in the meantime is dropped as it ends, and so is the copy of it that
// the input method may commit late, however late it comes.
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
    bool m_isActive = false;
};
