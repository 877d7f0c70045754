#include "view/component/LateCommitFilter.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

LateCommitFilter::LateCommitFilter()
{
    // On the application, as an input method sends what it commits straight to the focused object.
    QCoreApplication::instance()->installEventFilter(this);
}

LateCommitFilter::~LateCommitFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LateCommitFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        return m_copy.follow(static_cast<const QInputMethodEvent &>(*event));
    case QEvent::KeyPress:
        // A key for an input goes through the input method first; a key for anything else goes round it, and
        // may come before the copy.
        if (m_copy.isExpected()
            && QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool())
            m_copy.followKey();
        return false;
    default:
        return false;
    }
}

#include "moc_LateCommitFilter.cpp"
