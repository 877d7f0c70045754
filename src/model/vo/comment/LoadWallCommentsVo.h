#pragma once

#include "kit/reflections/BaseVO.h"

class InvokeDataVO;

// The parameters of one card's comment loads, and what those loads remember between calls.
class LoadWallCommentsVo : public kit::BaseVO
{
    Q_OBJECT

public:
    LoadWallCommentsVo(const QString &courseId, const QString &mediaId, double feedbackId, double wallKind,
                       double pollId, double groupId, double lastId);

    bool isPoll() const { return pollId > 0; }
    // Aims at the card of a push or a link, and asks for the card, its room and the spaces too. Takes null.
    void getFromInvokeData(const InvokeDataVO *target);
    void clearNotificationState() { getRoom = getSpaces = 0; }

    QString courseId;
    QString courseKey;
    QString mediaId;
    double feedbackId;
    double wallKind;
    double pollId;
    double groupId;
    double lastId; // the comment that a load pages from; 0 asks for the newest page
    // 1 asks the combined load for that part.
    int getCard = 0;
    int getRoom = 0;
    int getSpaces = 0;
    bool isPollVoted = false;
    bool isHasNewComments = false; // the last combined load brought some
    bool calculateLastId = false;  // the next one asks only for what follows the comments held
};
