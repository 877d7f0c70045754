#include "view/component/LateCopy.h"

#include <QInputMethodEvent>

bool LateCopy::follow(const QInputMethodEvent &event)
{
    const QString &composing = event.preeditString();
    const QString &committed = event.commitString();
    const bool isBare = composing.isEmpty() && event.replacementLength() == 0;
    if (isBare && committed.isEmpty()) {
        // The word is hidden, as the engine hides it before its copy: what is committed next is not the word
        // that was shown.
        m_composing.clear();
        return false;
    }
    if (isBare && committed == m_expected) {
        m_expected.clear();
        return true;
    }

    m_expected.clear();
    if (isBare && committed == m_composing) {
        // The word that was being composed, committed as a whole: by Qt, or by the engine as the user went
        // on. Only the first has a copy to come, but nothing tells them apart, and the user's next input ends
        // the wait in either case.
        m_expected = committed;
    }
    m_composing = composing;
    return false;
}

void LateCopy::expectWhatIsComposed()
{
    if (!m_composing.isEmpty())
        m_expected = std::exchange(m_composing, {});
}
