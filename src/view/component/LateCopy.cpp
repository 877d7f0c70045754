#include "view/component/LateCopy.h"

#include <QInputMethodEvent>

namespace {

// A reply by D-Bus takes milliseconds; a person who commits the same word again takes longer.
constexpr int WAIT_MS = 1000;

} // namespace

bool LateCopy::follow(const QInputMethodEvent &event)
{
    const QString &composing = event.preeditString();
    const QString &committed = event.commitString();
    if (isExpected() && composing.isEmpty() && event.replacementLength() == 0 && m_words.removeOne(committed))
        return true;

    if (!composing.isEmpty()) {
        // The user types on, which the engine takes after every copy that it had to send.
        m_words.clear();
        m_composing = composing;
    } else if (!committed.isEmpty()) {
        // The word that was being composed, committed as a whole: by Qt, or by the engine as the user went
        // on. Only the first may have a copy to come, but nothing tells them apart, and the user's next key
        // ends the wait in either case.
        m_words.clear();
        if (committed == m_composing)
            expect(committed);
        m_composing.clear();
    } else {
        // The word is hidden: what is committed next is not the word that was shown.
        m_composing.clear();
    }
    return false;
}

void LateCopy::expectWhatIsComposed()
{
    if (!m_composing.isEmpty())
        expect(std::exchange(m_composing, {}));
}

void LateCopy::expect(const QString &word)
{
    m_words << word;
    m_deadline.setRemainingTime(WAIT_MS);
}
