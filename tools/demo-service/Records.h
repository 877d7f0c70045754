#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace demo {

// A user of the service.
struct Account
{
    int id = 0; // the client id
    QString name;
    QString email;
    QString key;       // the client key, which authorises calls
    QString uniqueKey; // known to other members; names the user's folder on the content host
};

// A room and its spaces.
struct Room
{
    int id = 0;
    QString key;
    QString name;
    QString joinCode;
    int ownerId = 0;
    QMap<QString, int> spaces; // ids by name, without the main space, whose id is 0
};

// Where a card is and how calls name it: one of its three ids is set, the others are 0.
struct Card
{
    int mediaId = 0;
    int feedbackId = 0;
    int pollId = 0;
    int wallKind = 0;
    int roomId = 0;
    QString roomKey;
    int spaceId = 0;
    int authorId = 0;

    int id() const { return mediaId + feedbackId + pollId; }

    // The room and the card under every spelling that the operations and handlers use, added to `others`.
    QVariantMap variables(QVariantMap others = {}) const
    {
        others.insert({{"CourseKey", roomKey},
                       {"CourseId", roomId},
                       {"CoomKind", wallKind},
                       {"Medid", mediaId},
                       {"mediaid", mediaId},
                       {"MediaId", mediaId},
                       {"FeedId", feedbackId},
                       {"feedid", feedbackId},
                       {"PoolId", pollId},
                       {"poolId", pollId},
                       {"PollId", pollId}});
        return others;
    }
};

} // namespace demo
