#pragma once

#include <QJsonValue>
#include <QString>

#include <limits>

namespace kit {

// What a number holds until something sets it.
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// The forgiving conversions that the service's replies need. None of them fails.

// White space is ignored and "0x" starts a hexadecimal number. Empty text is 0; other text is NaN.
double toNumber(const QString &text);
double toNumber(const QJsonValue &value);

// The shortest decimal text that reads back as the same number.
QString toText(double number);
// A null string for null and for an absent value.
QString toText(const QJsonValue &value);

// Cut toward zero and wrapped to 32 bits; NaN is 0.
qint32 toInt32(double number);

// False for empty text, 0, NaN, null and an absent value; so the text "false" is true.
bool toBoolean(const QJsonValue &value);

// Any JSON value, a bare number, text or null included; undefined when the text is not JSON.
QJsonValue parseJson(const QByteArray &text);

} // namespace kit
