/*
 * Converts text to and from the list form that extensions take, and types text into an input
 * through Qt's input method events.
 */
#include "platform/NativeText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

namespace platform {

QVariant toCodeUnits(const QString &text)
{
    // A character above U+FFFF takes two entries: U+1F600 travels as 55357 and 56832.
    return QVariant::fromValue(QList<qint32>(text.utf16(), text.utf16() + text.size()));
}

QString fromCodeUnits(const QVariant &units)
{
    QString text;
    for (const qint32 unit : units.value<QList<qint32>>())
        text += QChar(char16_t(unit));
    return text;
}

void typeInto(QObject *input, const QString &text)
{
    // A null object, or one without clear(), is left as it is.
    if (!input || input->metaObject()->indexOfMethod("clear()") < 0)
        return;
    QMetaObject::invokeMethod(input, "clear");
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(input, &typing);
}

} // namespace platform
