#include "view/component/KeyBlocker.h"

#include "view/component/LateCommitFilter.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>

KeyBlocker::~KeyBlocker()
{
    setActive(false);
}

void KeyBlocker::setActive(bool isActive)
{
    if (m_isActive == isActive)
        return;
    if (isActive) {
        QGuiApplication::inputMethod()->commit();
        // On the application, as shortcuts are asked of the focused item before its window sees the key, and
        // an input method sends what it composes straight to the focused object. After the late-commit
        // filter, so that this, installed later, sees each event first and hands on what it takes.
        LateCommitFilter::instance();
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        // Still blocked: on Android the reset commits the word at once. The Hangul engine commits it later,
        // and the late-commit filter drops it then, however late that is.
        QGuiApplication::inputMethod()->reset();
        QCoreApplication::instance()->removeEventFilter(this);
        LateCommitFilter::instance().expectWhatIsComposed();
    }
    m_isActive = isActive;
    emit activeChanged();
}

bool KeyBlocker::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // taken, so that no shortcut is looked for
        event->accept();
        return true;
    case QEvent::InputMethod:
        // Taken before the late-commit filter sees it, which must still know what is composed meanwhile.
        LateCommitFilter::instance().follow(static_cast<const QInputMethodEvent &>(*event));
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
