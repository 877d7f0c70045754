#pragma once

#include "model/vo/BaseVO.h"

#include <QDateTime>

// How one user answered a poll.
class UserAnswerVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_NOT_COPIED(id)
    KIT_FIELD(QString, cid, setCid) // the user's client id
    KIT_FIELD(int, pollId, setPollId)
    KIT_FIELD(int, pollResId, setPollResId)
    KIT_FIELD(bool, answer1, setAnswer1)
    KIT_FIELD(bool, answer2, setAnswer2)
    KIT_FIELD(bool, answer3, setAnswer3)
    KIT_FIELD(bool, answer4, setAnswer4)
    KIT_FIELD(bool, answer5, setAnswer5)
    KIT_FIELD(QString, apiClientId, setApiClientId)
    KIT_FIELD(QString, lectureId, setLectureId)
    KIT_FIELD(QString, fullName, setFullName)
    KIT_FIELD(QDateTime, creationDate, setCreationDate)
    KIT_FIELD(QString, score, setScore)
    KIT_FIELD(QString, sessionKey, setSessionKey)
    KIT_FIELD(int, timeSinceStarted, setTimeSinceStarted)
    KIT_FIELD(bool, wasCorrect, setWasCorrect)

public:
    // The chosen answers, as indexes from 0 and as letters from "A".
    QList<int> answers() const;
    QStringList letterAnswers() const;

    void copyProperties(const BaseVO &other) override;
};
