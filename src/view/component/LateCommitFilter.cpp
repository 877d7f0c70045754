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
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto &input = static_cast<const QInputMethodEvent &>(*event);
    if (m_copy.take(input))
        return true;

    if (!input.preeditString().isEmpty()) {
        m_composing = input.preeditString();
        m_copy.forget();
    } else if (!input.commitString().isEmpty()) {
        // The word that was being composed, committed as a whole: by Qt, or by the engine as the user
        // went on. Only the first may have a copy to come, but nothing tells them apart, and the user's
        // next key ends the wait in either case.
        m_copy.forget();
        if (input.commitString() == m_composing)
            m_copy.expect(m_composing);
        m_composing.clear();
    } else {
        // The word is hidden: what is committed next is not the word that was shown.
        m_composing.clear();
    }
    return false;
}

#include "moc_LateCommitFilter.cpp"
