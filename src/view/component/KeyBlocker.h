#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// While it is active, no key reaches the application: not the focused input, not a shortcut, not the back
// key, which the mouse's back button is too. What an input method sends still reaches its input: it owns the
// word being composed, and commits it when the focus moves, which may happen while the spinner shows.
class KeyBlocker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    ~KeyBlocker() override { setActive(false); }

    bool isActive() const { return m_isActive; }
    void setActive(bool isActive);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool m_isActive = false;
};
