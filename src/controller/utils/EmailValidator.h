#pragma once

#include <QString>

class EmailValidator
{
public:
    EmailValidator() = delete;

    // One address of the form name@host.domain, with nothing around it.
    static bool isValid(const QString &address);
    // The first of a list of addresses, apart by commas, semicolons or blanks, that is none; "" when all are.
    static QString firstInvalid(const QString &addresses);
};
