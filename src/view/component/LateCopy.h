#pragma once

#include <QString>

class QInputMethodEvent;

// Follows what the input method sends, for the word that it may commit once more, late. IBus's Hangul engine
// commits the word that it is composing whenever it is reset, by D-Bus, so the copy comes after whatever the
// application did meanwhile: after Qt's own copy when Qt commits, and after the application has read and
// emptied its input, however long a loaded machine takes. It comes before anything that the user types next,
// as the engine takes each request in turn; so no clock tells a copy from the user's next word, and only the
// user's next input ends the wait for it.
class LateCopy
{
public:
    // Whether `event` is the expected copy: it commits the expected word and nothing else. A copy comes once.
    // Any other event that shows or commits something is the user's, and ends the wait; a word that was being
    // composed, committed as a whole, may then have a copy to come.
    bool follow(const QInputMethodEvent &event);
    // A key that went through the input method, which took it after every copy that it had to send.
    void followKey() { m_expected.clear(); }
    // Looks out for a copy of the word being composed: the input method is being reset.
    void expectWhatIsComposed();
    bool isExpected() const { return !m_expected.isEmpty(); }

private:
    QString m_composing;
    // Empty while no copy is to come. The user's next input ends each wait, and a reset or a commit then
    // starts the next, so one word at most is awaited.
    QString m_expected;
};
