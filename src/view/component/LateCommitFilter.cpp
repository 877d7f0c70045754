#include "view/component/LateCommitFilter.h"

#include <QCoreApplication>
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
    return event->type() == QEvent::InputMethod
           && m_copy.follow(static_cast<const QInputMethodEvent &>(*event));
}

#include "moc_LateCommitFilter.cpp"
