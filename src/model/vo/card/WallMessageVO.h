#pragma once

#include "kit/collections/ObservableList.h"
#include "model/vo/card/CardIdentity.h"
#include "model/vo/comment/WallCommentVO.h"

class LoadWallCommentsVo;
class PollVO;

// One card of a wall: a text, a link, a picture, a video, a file or a poll.
class WallMessageVO : public AuthorContentVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString messageType READ getMessageType NOTIFY mediaChanged)
    Q_PROPERTY(bool isPoll READ isPoll NOTIFY mediaChanged)
    Q_PROPERTY(bool isRegularPoll READ isRegularPoll NOTIFY mediaChanged)
    Q_PROPERTY(QString previewLink READ previewLink NOTIFY mediaChanged)
    Q_PROPERTY(QString uniqueId READ uniqueId NOTIFY identityChanged)
    Q_PROPERTY(bool isInviteCard READ isInviteCard NOTIFY identityChanged)
    Q_PROPERTY(PollVO *pollVO READ boundPoll CONSTANT)

    KIT_FIELD(double, courseId, setCourseId, kit::UNSET)
    KIT_FIELD(double, lectureLength, setLectureLength) // above 0 while the user has not seen the card
    KIT_FIELD(QString, timeZone, setTimeZone)
    KIT_FIELD(double, courseKind, setCourseKind, kit::UNSET) // how many comments the user has not seen
    KIT_SOURCE_FIELD(followAuthor, double, clientId, setClientId, kit::UNSET)
    KIT_SOURCE_FIELD(followIdentity, QString, mediaId, setMediaId, QStringLiteral("0"))
    KIT_SOURCE_FIELD(mediaChanged, QString, mediaKind, setMediaKind)
    KIT_SOURCE_FIELD(mediaChanged, QString, meadiaName, setMeadiaName) // the file's name, or a link's address
    KIT_FIELD(QDateTime, creationDate, setCreationDate)
    KIT_WIRE_FIELD("CreationDate", QString, creationDateString, setCreationDateString)
    KIT_FIELD(double, mediaSize, setMediaSize, kit::UNSET)
    KIT_FIELD(QString, mediaDescription, setMediaDescription)
    KIT_FIELD(QString, height, setHeight)
    KIT_FIELD(QString, width, setWidth)
    KIT_FIELD(QString, readyStatus, setReadyStatus)
    KIT_FIELD(bool, fromClass, setFromClass)
    KIT_FIELD(QString, specialKey, setSpecialKey)
    KIT_FIELD(bool, deleted, setDeleted)
    KIT_FIELD(QString, publicStatus, setPublicStatus) // "0" or "1"
    KIT_SOURCE_FIELD(followIdentity, double, feedbackId, setFeedbackId)
    KIT_SOURCE_FIELD(mediaChanged, double, wallKind, setWallKind, kit::UNSET)
    KIT_FIELD(QString, longDescription, setLongDescription) // the card's text
    KIT_FIELD(QString, nickName, setNickName)
    KIT_FIELD(QString, kamroId, setKamroId)
    KIT_SOURCE_FIELD(followAuthorKey, QString, apiClientUniqueKey, setApiClientUniqueKey)
    KIT_SOURCE_FIELD(followAuthor, QString, fullName, setFullName)
    KIT_SOURCE_FIELD(followAuthor, QString, mainPic, setMainPic) // the address of the author's picture
    KIT_SOURCE_FIELD(followIdentity, int, poolId, setPoolId)
    KIT_SOURCE_FIELD(followPoll, QString, question, setQuestion)
    KIT_SOURCE_FIELD(followPoll, QString, answ1, setAnsw1)
    KIT_SOURCE_FIELD(followPoll, bool, isTrue1, setIsTrue1)
    KIT_SOURCE_FIELD(followPoll, QString, answ2, setAnsw2)
    KIT_SOURCE_FIELD(followPoll, bool, isTrue2, setIsTrue2)
    KIT_SOURCE_FIELD(followPoll, QString, answ3, setAnsw3)
    KIT_SOURCE_FIELD(followPoll, bool, isTrue3, setIsTrue3)
    KIT_SOURCE_FIELD(followPoll, QString, answ4, setAnsw4)
    KIT_SOURCE_FIELD(followPoll, bool, isTrue4, setIsTrue4)
    KIT_SOURCE_FIELD(followPoll, QString, answ5, setAnsw5)
    KIT_SOURCE_FIELD(followPoll, bool, isTrue5, setIsTrue5)
    KIT_SOURCE_FIELD(followPoll, bool, aMultiAnswers, setAMultiAnswers)
    KIT_SOURCE_FIELD(followTaskFlag, bool, aRealtimeResaultsP, setARealtimeResaultsP) // makes a poll a task
    KIT_FIELD(QString, messageText, setMessageText)
    KIT_SOURCE_FIELD(mediaChanged, QString, apiLectureId, setApiLectureId)
    KIT_FIELD(QDateTime, lastUpdate, setLastUpdate)
    KIT_WIRE_FIELD("LastUpdate", QString, lastUpdateString, setLastUpdateString)

    KIT_NOT_COPIED(id)
    KIT_NOT_COPIED(creationDateString)
    KIT_NOT_COPIED(readyStatus)
    KIT_NOT_COPIED(fromClass)
    KIT_NOT_COPIED(specialKey)
    KIT_NOT_COPIED(messageText)
    KIT_NOT_COPIED(lastUpdateString)

    KIT_TRANSIENT_FIELD(double, tCount, setTCount, kit::UNSET) // a count of the comments
    KIT_TRANSIENT_FIELD(bool, fullHistoryLoaded, setFullHistoryLoaded)
    KIT_TRANSIENT_FIELD(double, muteStatus, setMuteStatus, -1) // -1 until the service has been asked
    KIT_TRANSIENT_FIELD(bool, forceCommentsUpdating, setForceCommentsUpdating)
    KIT_LIST_FIELD(WallCommentVO, commentsCollection)
    KIT_TRANSIENT(commentsCollection)

public:
    static constexpr double TEXT_WALL_KIND = 3;
    static constexpr double POLL_WALL_KIND = 4;

    void copyProperties(const BaseVO &other) override;

    CardIdentity identity() const { return {m_poolId, m_feedbackId, m_mediaId}; }
    // The three ids as one text. Two cards can have the same, so cards are matched by identity().
    QString uniqueId() const;
    bool isInviteCard() const { return identity() == CardIdentity(); }
    bool isNew() const { return m_lectureLength > 0; }
    // What the card adds to its space's unread count: 1 while it is new, else its comments not yet seen.
    double unreadCount() const;

    // A MessageType.
    QString getMessageType() const;
    bool isPoll() const { return m_wallKind == POLL_WALL_KIND; }
    // A task.
    bool isRegularPoll() const { return isPoll() && m_aRealtimeResaultsP; }
    // One object for the card's life. Reading it here undoes what an editor changed of the card's fields in
    // it.
    std::shared_ptr<PollVO> pollVO() const;

    QString mediaFileName() const override { return m_meadiaName; }
    QString downloadingLink() const override;
    // The small version of the card's picture, or the still of its video; empty when it has neither.
    QString previewLink() const;

    // The caller adds the room key and the space.
    std::shared_ptr<LoadWallCommentsVo> getLoadCommentsVO() const;

signals:
    void identityChanged();

private:
    std::shared_ptr<UserVO> describeAuthor() const override;
    // The invite card has the id of the room's creator, but the team's name and picture.
    bool sharesAuthor() const override { return !isInviteCard(); }
    PollVO *boundPoll() const { return m_poll ? m_poll.get() : pollVO().get(); }

    void followPoll() const;
    void followIdentity();
    void followTaskFlag();

    mutable std::shared_ptr<PollVO> m_poll;
};
