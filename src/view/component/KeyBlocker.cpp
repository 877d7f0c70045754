#include "view/component/KeyBlocker.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>

void KeyBlocker::setActive(bool isActive)
{
    if (m_isActive == isActive)
        return;
    m_isActive = isActive;
    // On the application, as shortcuts are asked of the focused item before its window sees the key, and an
    // input method sends what it composes straight to the focused object.
    if (isActive) {
        QGuiApplication::inputMethod()->commit();
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
        QGuiApplication::inputMethod()->reset();
    }
    emit activeChanged();
}

bool KeyBlocker::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // taken, so that no shortcut is looked for
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: // the mouse's back button is the phone's back key
        return static_cast<const QMouseEvent *>(event)->button() == Qt::BackButton;
    default:
        return false;
    }
}

#include "moc_KeyBlocker.cpp"
