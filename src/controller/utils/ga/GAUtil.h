#pragma once

#include <QString>

// Reports the screens and rooms that are visited.
class GAUtil
{
public:
    GAUtil() = delete;

    static void visitView(const QString &name);
    static void visitRoom(const QString &roomId);
};
