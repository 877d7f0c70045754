#pragma once

#include <QString>

class EmailValidator
{
public:
    EmailValidator() = delete;

    // One address of the form name@host.domain, with nothing around it.
    static bool isValid(const QString &address);
};
