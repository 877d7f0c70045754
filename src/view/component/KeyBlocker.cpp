#include "view/component/KeyBlocker.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>

KeyBlocker::~KeyBlocker()
{
    setActive(false);
    stopFiltering();
}

void KeyBlocker::setActive(bool isActive)
{
    if (m_isActive == isActive)
        return;
    if (isActive) {
        QGuiApplication::inputMethod()->commit();
        m_copy = {};
        // On the application, as shortcuts are asked of the focused item before its window sees the key, and
        // an input method sends what it composes straight to the focused object.
        if (!m_isFiltering)
            QCoreApplication::instance()->installEventFilter(this);
        m_isFiltering = true;
        m_isActive = true;
    } else {
        // Still blocked: on Android the reset commits the word at once. The Hangul engine commits it later,
        // and is watched for as long as it may take.
        QGuiApplication::inputMethod()->reset();
        m_isActive = false;
        m_copy.expectWhatIsComposed();
        if (!m_copy.isExpected())
            stopFiltering();
    }
    emit activeChanged();
}

void KeyBlocker::stopFiltering()
{
    if (m_isFiltering)
        QCoreApplication::instance()->removeEventFilter(this);
    m_isFiltering = false;
}

bool KeyBlocker::eventFilter(QObject *, QEvent *event)
{
    if (m_isActive)
        return block(event);
    if (event->type() != QEvent::InputMethod)
        return false;
    // Once no copy is to come, what the input method sends is the user's again.
    const bool isCopy = m_copy.follow(static_cast<const QInputMethodEvent &>(*event));
    if (!m_copy.isExpected())
        stopFiltering();
    return isCopy;
}

bool KeyBlocker::block(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // taken, so that no shortcut is looked for
        event->accept();
        return true;
    case QEvent::InputMethod:
        m_copy.follow(static_cast<const QInputMethodEvent &>(*event));
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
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
