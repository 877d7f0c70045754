#pragma once

#include "model/vo/BaseVO.h"

// One of a poll's five answers, with its share of the votes.
class VoteVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(int, pollID, setPollID)
    KIT_FIELD(QString, answer, setAnswer)
    KIT_FIELD(bool, isCorrect, setIsCorrect)
    KIT_FIELD(int, answerIndex, setAnswerIndex)
    KIT_FIELD(bool, selected, setSelected) // by the signed-in user
    KIT_FIELD(int, answerCount, setAnswerCount)
    KIT_FIELD(double, percent, setPercent) // of all choices made, from 0 to 1
    KIT_FIELD(int, pollState, setPollState, 3)
    KIT_FIELD(bool, pollShowRes, setPollShowRes)
    KIT_FIELD(bool, pollShowCorrectAnswer, setPollShowCorrectAnswer)
    KIT_FIELD(QString, pollLauncherCID, setPollLauncherCID)

public:
    explicit VoteVO(int answerIndex = 0, const QString &answer = {}, bool isCorrect = false, int pollID = 0)
        : m_pollID(pollID)
        , m_answer(answer)
        , m_isCorrect(isCorrect)
        , m_answerIndex(answerIndex)
    {}

    void clear()
    {
        setSelected(false);
        setAnswerCount(0);
        setPercent(0);
    }
};
