#pragma once

#include <QVariant>

namespace platform {

// A text travels to an extension as a list of 32-bit integers, one for each UTF-16 code unit.
QVariant toCodeUnits(const QString &text);
QString fromCodeUnits(const QVariant &units);

// Replaces the text of an input as a soft keyboard would, so that the input raises its editing signals.
void typeInto(QObject *input, const QString &text);

} // namespace platform
