#pragma once

#include <QDeadlineTimer>
#include <QStringList>

class QInputMethodEvent;

// Words that the input method may commit once more, late. IBus's Hangul engine commits the word that it is
// composing whenever it is reset, by D-Bus, so the copy comes after whatever the application did meanwhile:
// after Qt's own copy when Qt commits, and after the application has read and emptied its input.
class LateCopy
{
public:
    // Looks out for a copy of `word` too, for a short while.
    void expect(const QString &word);
    void forget() { m_words.clear(); }
    bool isExpected() const { return !m_words.isEmpty() && !m_deadline.hasExpired(); }
    // Whether `event` commits an expected word and nothing else. Each copy comes once: it is then forgotten.
    bool take(const QInputMethodEvent &event);

private:
    QStringList m_words;
    QDeadlineTimer m_deadline;
};
