#include "support/view/ComposingKeyboard.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QtGui/private/qinputmethod_p.h>

ComposingKeyboard::ComposingKeyboard()
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = this;
}

ComposingKeyboard::~ComposingKeyboard()
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
}

void ComposingKeyboard::compose(const QString &word)
{
    m_word = word;
    send(word, {});
}

void ComposingKeyboard::commit()
{
    if (!m_word.isEmpty())
        send({}, std::exchange(m_word, {}));
}

void ComposingKeyboard::reset()
{
    m_word.clear();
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
