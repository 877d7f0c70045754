#pragma once

#include <QMap>
#include <QtGui/qpa/qplatforminputcontext.h>

#include <chrono>

// The keyboard of a phone, which composes the word under the cursor: the focused text shows the word but does
// not hold it until the keyboard commits it, as it does at a space, or when Qt or the application asks. While
// it lives, it is the application's input method.
//
// Its kind decides how it answers Qt's commit() and reset(), each as the real input method does.
class ComposingKeyboard : public QPlatformInputContext
{
public:
    enum class Kind {
        // IBus with its Hangul engine: commit() sends Qt's copy of the word, then resets the engine, which
        // commits the word again, later; a reset alone commits it later too.
        Hangul,
        // The same on a loaded machine, where the engine's commits come LATE_BY later by the real clock,
        // after
        // all that the application does meanwhile, its fake time included.
        SlowHangul,
        // IBus with an engine that drops the word on a reset: commit() sends only Qt's copy.
        Dropping,
        // Android: commit() and reset() both commit the word, at once; a reset then restarts the keyboard.
        Android,
    };

    static constexpr std::chrono::milliseconds LATE_BY{1500};

    // Each kind, by the name of a test's row.
    static const QMap<QString, Kind> &kinds();
    // A column "kind" of a test's data, with a row for each kind.
    static void addKindColumn();

    explicit ComposingKeyboard(Kind kind = Kind::Hangul);
    ~ComposingKeyboard() override;

    void setKind(Kind kind) { m_kind = kind; }
    // Makes `word` the word being composed, in place of the one before, and shows it in the focused text. A
    // focused object that takes no text, a button say, gets nothing: no keyboard is up for it.
    void compose(const QString &word);
    QString composing() const { return m_word; }
    // A key is about to be pressed. For a focused object that takes text it goes through the keyboard, which
    // takes it after whatever it had still to commit; for anything else it goes round the keyboard.
    void takeKey();
    // Whether the engine's commits have all come: a test waits for this.
    bool hasSentAll() const { return m_late.isEmpty(); }

    bool isValid() const override { return true; }
    void commit() override;
    void reset() override;

private:
    // The engine's own commit of the word, which comes by D-Bus after whatever Qt does meanwhile.
    void commitLater(const QString &word);
    void sendLateCommits();
    void send(const QString &composing, const QString &committed) const;

    Kind m_kind;
    QString m_word;
    // The engine's commits still on their way.
    QStringList m_late;
};

Q_DECLARE_METATYPE(ComposingKeyboard::Kind)
