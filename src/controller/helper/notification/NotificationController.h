#pragma once

#include <QString>

class INotification;

// Registers for push, and turns each push into a refresh, a notification or a change of screen.
class NotificationController
{
public:
    NotificationController() = delete;

    static void init();
    static const INotification &notificationHelper();
    // Opens the screen of the stored target, if there is one and a user is signed in.
    static void navigate();
    // A member of the record of the token that was last sent for a client id.
    static QString getSavedTokenInfo(const QString &clientId, const QString &member = "token");
};
