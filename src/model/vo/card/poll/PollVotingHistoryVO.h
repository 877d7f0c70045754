#pragma once

#include "model/vo/BaseVO.h"

// An entry of a poll's voting history.
class PollVotingHistoryVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, apiClientID, setApiClientID)
    KIT_FIELD(QString, creationDate, setCreationDate)
    KIT_FIELD(QString, lectureID, setLectureID)
    KIT_FIELD(QString, pollID, setPollID)
    KIT_FIELD(QString, resKey, setResKey)
};
