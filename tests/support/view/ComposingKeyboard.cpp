#include "support/view/ComposingKeyboard.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qinputmethod_p.h>

using namespace std::chrono_literals;

ComposingKeyboard::ComposingKeyboard(Kind kind)
    : m_kind(kind)
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = this;
}

ComposingKeyboard::~ComposingKeyboard()
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
}

const QMap<QString, ComposingKeyboard::Kind> &ComposingKeyboard::kinds()
{
    static const QMap<QString, Kind> kinds{{"Hangul", Kind::Hangul},
                                           {"slow Hangul", Kind::SlowHangul},
                                           {"dropping", Kind::Dropping},
                                           {"Android", Kind::Android}};
    return kinds;
}

void ComposingKeyboard::addKindColumn()
{
    QTest::addColumn<Kind>("kind");
    for (const auto &[name, kind] : kinds().asKeyValueRange())
        QTest::newRow(qPrintable(name)) << kind;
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

void ComposingKeyboard::takeKey()
{
    if (takesText(QGuiApplication::focusObject()))
        sendLateCommits();
}

void ComposingKeyboard::commit()
{
    const QString word = std::exchange(m_word, {});
    if (!word.isEmpty())
        send({}, word);
    if ((m_kind == Kind::Hangul || m_kind == Kind::SlowHangul) && !word.isEmpty())
        commitLater(word);
}

void ComposingKeyboard::reset()
{
    const QString word = std::exchange(m_word, {});
    if (word.isEmpty())
        return;
    switch (m_kind) {
    case Kind::Hangul:
    case Kind::SlowHangul:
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
    QTimer::singleShot(m_kind == Kind::SlowHangul ? LATE_BY : 0ms, this, [this] { sendLateCommits(); });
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
