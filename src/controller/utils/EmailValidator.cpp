/*
 * Checks addresses against one pattern, singly or as a list.
 */
#include "controller/utils/EmailValidator.h"

#include <QRegularExpression>

bool EmailValidator::isValid(const QString &address)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"([^\s\x00-\x1F@()<>,;:\\"\[\]]+@(?:[\p{L}\p{N}-]+\.)+[\p{L}\p{N}-]{2,})"));
    return form.match(address).hasMatch();
}

QString EmailValidator::firstInvalid(const QString &addresses)
{
    static const QRegularExpression separator(R"([\s,;]+)");
    const QStringList list = addresses.split(separator, Qt::SkipEmptyParts);
    const auto invalid = std::ranges::find_if_not(list, &EmailValidator::isValid);
    return invalid != list.end() ? *invalid : QString();
}
