#pragma once

#include <QDeadlineTimer>
#include <QStringList>

class QInputMethodEvent;

// Follows what the input method sends, for the words that it may commit once more, late. IBus's Hangul engine
// commits the word that it is composing whenever it is reset, by D-Bus, so the copy comes after whatever the
// application did meanwhile: after Qt's own copy when Qt commits, and after the application has read and
// emptied its input. It comes before anything that the user types next, as the engine takes each request in
// turn.
class LateCopy
{
public:
    // Whether `event` is an expected copy: it commits an expected word and nothing else. Each copy comes
    // once. Any other event tells what is composed, and a word that was being composed, committed as a whole,
    // may have a copy to come.
    bool follow(const QInputMethodEvent &event);
    // Looks out for a copy of the word being composed too: the input method is being reset.
    void expectWhatIsComposed();
    bool isExpected() const { return !m_words.isEmpty() && !m_deadline.hasExpired(); }

private:
    void expect(const QString &word);

    QString m_composing;
    QStringList m_words;
    QDeadlineTimer m_deadline;
};
