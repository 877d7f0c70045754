#pragma once

#include <QString>

// Reports what the signed-in user creates and joins.
class MixpanelUtil
{
public:
    MixpanelUtil() = delete;

    static void trackAddGroup() { track("Add group"); }
    static void trackJoinGroup() { track("Join group"); }
    static void trackAddCard() { track("Add card"); }
    static void trackAddComment() { track("Add comment"); }

private:
    static void track(const QString &event);
};
