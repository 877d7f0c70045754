#include "view/component/LateCopy.h"

#include <QInputMethodEvent>

namespace {

// A reply by D-Bus takes milliseconds; a person who commits the same word again takes longer.
constexpr int WAIT_MS = 1000;

} // namespace

void LateCopy::expect(const QString &word)
{
    m_words << word;
    m_deadline.setRemainingTime(WAIT_MS);
}

bool LateCopy::take(const QInputMethodEvent &event)
{
    if (!isExpected() || !event.preeditString().isEmpty() || event.replacementLength() != 0)
        return false;
    return m_words.removeOne(event.commitString());
}
