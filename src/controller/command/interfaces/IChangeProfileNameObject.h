#pragma once

#include <QString>

// Command data that holds the user's new name.
class IChangeProfileNameObject
{
public:
    virtual QString userName() const = 0;

protected:
    ~IChangeProfileNameObject() = default;
};
