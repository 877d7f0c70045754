/*
 * Converts between JSON values, numbers and text, with a fixed result for input that does not fit:
 * NaN for a number, a null string for a text, undefined for JSON. The overloads for JSON values
 * choose by type and pass strings and numbers on to the plain ones.
 */
#include "kit/Loose.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>
#include <cmath>

namespace kit {

double toNumber(const QString &text)
{
    const QStringView number = QStringView(text).trimmed();
    if (number.isEmpty())
        return 0;

    bool ok = false;
    // "0x1F" gives 31. More than 64 bits of hexadecimal digits fail and end as NaN.
    const double value = number.startsWith(u"0x", Qt::CaseInsensitive) ? double(number.toULongLong(&ok, 16))
                                                                       : number.toDouble(&ok);
    // Qt reads "inf" and "nan" as valid numbers, so the finite check is needed to turn them into
    // UNSET.
    return ok && std::isfinite(value) ? value : UNSET;
}

double toNumber(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return toNumber(value.toString());
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Null:
        return 0;
    default:
        return UNSET;
    }
}

QString toText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise be written as "-0".
    if (number == 0)
        return "0";

    // 1500000 is written in full, while 1e21 becomes "1e+21". The limits also keep plain text
    // short enough for the buffer: at most 25 characters, sign included.
    const bool isPlain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char digits[32];
    const auto written = std::to_chars(digits, std::end(digits), number,
                                       isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(digits, written.ptr - digits);
}

QString toText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return toText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact);
    default:
        return {};
    }
}

qint32 toInt32(double number)
{
    // fmod first brings the value within the range of qint64; the narrowing then keeps the low 32
    // bits. So 4294967297 gives 1 and 3000000000 gives -1294967296. Infinity gives 0, like NaN.
    return std::isfinite(number) ? qint32(qint64(std::fmod(number, 0x1p32))) : 0;
}

bool toBoolean(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        // NaN differs from 0, so it needs its own test to count as false.
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    // Arrays and objects are true even when empty.
    default:
        return value.isArray() || value.isObject();
    }
}

QJsonValue parseJson(const QByteArray &text)
{
    // Qt parses only arrays and objects, so the value goes into an array of one.
    const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    // The mark must go first, because behind the added bracket it would make the text invalid.
    const QByteArray value = text.startsWith(byteOrderMark) ? text.mid(byteOrderMark.size()) : text;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + value + ']').array();
    // Invalid or empty text leaves no element and "1,2" leaves two, so both give undefined.
    return wrapper.size() == 1 ? wrapper.first() : QJsonValue(QJsonValue::Undefined);
}

} // namespace kit
