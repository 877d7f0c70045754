#include "controller/utils/EmailValidator.h"

#include <QRegularExpression>

bool EmailValidator::isValid(const QString &address)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"([^\s\x00-\x1F@()<>,;:\\"\[\]]+@(?:[\p{L}\p{N}-]+\.)+[\p{L}\p{N}-]{2,})"));
    return form.match(address).hasMatch();
}
