#pragma once

#include <QDir>

namespace platform {

// One installation is one data folder: with another XDG_DATA_HOME, the application runs as on another phone.
class Installation
{
public:
    Installation() = delete;

    static constexpr char NAME[] = "kamro"; // of the folders and of the desktop entry

    static QDir dataDirectory();
    // A short text that tells this user's installation from the others on the machine.
    static QString key();
    // 64 random hexadecimal digits, made on the first call for a name and kept from then on.
    static QString randomId(const QString &name);
};

} // namespace platform
