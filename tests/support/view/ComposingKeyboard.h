#pragma once

#include <QtGui/qpa/qplatforminputcontext.h>

// The keyboard of a phone, which composes the word under the cursor: the focused text shows the word but does
// not hold it until the keyboard commits it, as it does at a space, or when Qt or the application asks. While
// it lives, it is the application's input method.
class ComposingKeyboard : public QPlatformInputContext
{
public:
    ComposingKeyboard();
    ~ComposingKeyboard() override;

    // Makes `word` the word being composed, in place of the one before, and shows it in the focused text.
    void compose(const QString &word);
    QString composing() const { return m_word; }

    bool isValid() const override { return true; }
    void commit() override;
    void reset() override;

private:
    void send(const QString &composing, const QString &committed) const;

    QString m_word;
};
