/*
 * Derives what a wall card shows from its raw fields: its type, links, unread count and author,
 * and a poll object filled from its flat question and answer fields. Data flows one way, from card
 * to poll: followPoll() overwrites the poll when the fields change or are copied and when pollVO()
 * is called. The poll is made on first use, and until then followPoll() does nothing.
 */
#include "model/vo/card/WallMessageVO.h"

#include "controller/utils/MediaLinks.h"
#include "model/consts/enums/MediaKind.h"
#include "model/consts/enums/MessageType.h"
#include "model/vo/card/poll/PollVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"

void WallMessageVO::copyProperties(const BaseVO &other)
{
    if (kit::TransformerUtil::copyFields(*this, other))
        followPoll();
}

QString WallMessageVO::uniqueId() const
{
    return QString::number(m_poolId) + kit::toText(m_feedbackId) + m_mediaId;
}

double WallMessageVO::unreadCount() const
{
    // A new card counts as 1 whatever its comments: with 7 unseen ones it gives 1 while new and 7
    // afterwards. NaN becomes 0 because it would turn a whole sum into NaN.
    if (isNew())
        return 1;
    return std::isnan(m_courseKind) ? 0 : m_courseKind;
}

QString WallMessageVO::getMessageType() const
{
    // The wall kind decides first, so a poll stays a poll whatever its media kind says.
    if (m_wallKind == TEXT_WALL_KIND)
        return MessageType::TEXT;
    if (isPoll())
        return MessageType::POLL;

    switch (m_mediaKind.toInt()) {
    case MediaKind::IMAGE:
        return MessageType::IMAGE;
    case MediaKind::VIDEO:
        return MessageType::VIDEO;
    case MediaKind::LINK:
        return MessageType::LINK;
    default:
        return MessageType::FILE;
    }
}

std::shared_ptr<PollVO> WallMessageVO::pollVO() const
{
    if (!m_poll)
        m_poll = std::make_shared<PollVO>();
    followPoll();
    return m_poll;
}

QString WallMessageVO::downloadingLink() const
{
    return MediaLinks{m_apiClientUniqueKey, m_apiLectureId, m_meadiaName}.file();
}

QString WallMessageVO::previewLink() const
{
    return MediaLinks{m_apiClientUniqueKey, m_apiLectureId, m_meadiaName}.preview(getMessageType());
}

std::shared_ptr<LoadWallCommentsVo> WallMessageVO::getLoadCommentsVO() const
{
    return std::make_shared<LoadWallCommentsVo>(kit::toText(m_courseId), m_mediaId, m_feedbackId, m_wallKind,
                                                m_poolId, 0, 0);
}

std::shared_ptr<UserVO> WallMessageVO::describeAuthor() const
{
    return makeAuthor(m_clientId, m_apiClientUniqueKey, m_fullName, m_mainPic);
}

void WallMessageVO::followPoll() const
{
    if (!m_poll)
        return;

    // The order is that of the poll's slots, answ1 at index 0 to answ5 at index 4, and the loop
    // below needs ANSWER_COUNT entries.
    const std::pair<QString, bool> answers[] = {{m_answ1, m_isTrue1},
                                                {m_answ2, m_isTrue2},
                                                {m_answ3, m_isTrue3},
                                                {m_answ4, m_isTrue4},
                                                {m_answ5, m_isTrue5}};
    m_poll->setPollId(m_poolId);
    m_poll->setQuestion(m_question);
    for (int index = 0; index < PollVO::ANSWER_COUNT; ++index) {
        m_poll->answerAt(index)->setAnswer(answers[index].first);
        m_poll->answerAt(index)->setIsCorrect(answers[index].second);
    }
    m_poll->setIsMultipleAnswer(m_aMultiAnswers);
    m_poll->setIsShareResultsProfiles(m_aRealtimeResaultsP);
}

void WallMessageVO::followIdentity()
{
    followPoll();
    followAuthor();
    emit identityChanged();
}

void WallMessageVO::followTaskFlag()
{
    // isRegularPoll reads this flag and is announced by mediaChanged, so refreshing the poll alone
    // would leave its bindings stale.
    followPoll();
    emit mediaChanged();
}

#include "moc_WallMessageVO.cpp"
