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
        m_composing.clear();
        m_copy.forget();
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
        if (!m_composing.isEmpty())
            m_copy.expect(std::exchange(m_composing, {}));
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
    // Each copy comes once, and whatever else the input method sends is the user's again, as is all that
    // follows. Hiding the word may come before its copy.
    const auto &input = static_cast<const QInputMethodEvent &>(*event);
    const bool isCopy = m_copy.take(input);
    if (!m_copy.isExpected()
        || (!isCopy && !(input.preeditString().isEmpty() && input.commitString().isEmpty())))
        stopFiltering();
    return isCopy;
}

bool KeyBlocker::block(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // taken, so that no shortcut is looked for
        event->accept();
        return true;
    case QEvent::InputMethod: {
        // A word committed as a whole may come again late, and so may whatever is composed as this ends.
        const auto &input = static_cast<const QInputMethodEvent &>(*event);
        if (!m_copy.take(input) && !m_composing.isEmpty() && input.commitString() == m_composing)
            m_copy.expect(m_composing);
        m_composing = input.preeditString();
        return true;
    }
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
