#include "support/view/ComposingKeyboard.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTimer>
#include <QtGui/private/qinputmethod_p.h>

ComposingKeyboard::ComposingKeyboard(Kind kind)
    : m_kind(kind)
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = this;
}

ComposingKeyboard::~ComposingKeyboard()
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
}

namespace {

// Asked of the object itself: where the platform has no input method, Qt keeps no answer for it.
bool takesText(QObject *object)
{
    if (!object)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

void ComposingKeyboard::compose(const QString &word)
{
    if (!takesText(QGuiApplication::focusObject()))
        return;
    // The engine takes each request in turn: what it had still to commit comes before the new word.
    sendLateCommits();
    m_word = word;
    send(word, {});
}

void ComposingKeyboard::commit()
{
    const QString word = std::exchange(m_word, {});
    if (!word.isEmpty())
        send({}, word);
    if (m_kind == Kind::Hangul && !word.isEmpty())
        commitLater(word);
}

void ComposingKeyboard::reset()
{
    const QString word = std::exchange(m_word, {});
    if (word.isEmpty())
        return;
    switch (m_kind) {
    case Kind::Hangul:
        commitLater(word);
        break;
    case Kind::Dropping:
        break;
    case Kind::Android:
        send({}, word);
        break;
    }
}

void ComposingKeyboard::commitLater(const QString &word)
{
    m_late << word;
    QTimer::singleShot(0, this, [this] { sendLateCommits(); });
}

void ComposingKeyboard::sendLateCommits()
{
    // As the engine does it: it hides the word, then commits it.
    for (const QString &word : std::exchange(m_late, {})) {
        send({}, {});
        send({}, word);
    }
}

// As a platform's input context sends it: to the object that has the focus.
void ComposingKeyboard::send(const QString &composing, const QString &committed) const
{
    QObject *input = QGuiApplication::focusObject();
    if (!input)
        return;
    const QList<QInputMethodEvent::Attribute> cursor{{QInputMethodEvent::Cursor, int(composing.size()), 1}};
    QInputMethodEvent event(composing, composing.isEmpty() ? QList<QInputMethodEvent::Attribute>{} : cursor);
    event.setCommitString(committed);
    QCoreApplication::sendEvent(input, &event);
}
