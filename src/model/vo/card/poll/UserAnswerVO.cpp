/*
 * Turns the five answer flags of a user's row into lists of the chosen answers, which the poll's
 * vote count reads.
 */
#include "model/vo/card/poll/UserAnswerVO.h"

#include "kit/reflections/TransformerUtil.h"
#include "model/consts/Constants.h"

QList<int> UserAnswerVO::answers() const
{
    QList<int> indexes;
    // The index advances for unchosen answers too: with answer1 and answer4 set, the result is 0
    // and 3.
    for (int index = 0; const bool isChosen : {m_answer1, m_answer2, m_answer3, m_answer4, m_answer5}) {
        if (isChosen)
            indexes << index;
        ++index;
    }
    return indexes;
}

QStringList UserAnswerVO::letterAnswers() const
{
    QStringList letters;
    for (const int index : answers())
        letters << Constants::LETTERS_MAP[index];
    return letters;
}

void UserAnswerVO::copyProperties(const BaseVO &other)
{
    kit::TransformerUtil::copyFields(*this, other);
}

#include "moc_UserAnswerVO.cpp"
