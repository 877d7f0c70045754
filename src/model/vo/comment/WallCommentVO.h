/*
 * Describes a card's comment as stored fields plus values worked out from them on each read.
 * Changing a media field raises mediaChanged, which makes bindings read the type, preview name and
 * preview link again. Changing an author field updates the author through the base class, which
 * gets the details from describeAuthor().
 */
#pragma once

#include "model/vo/AuthorContentVO.h"

#include <QDateTime>

// One comment on a card: a text, a picture or a video.
class WallCommentVO : public AuthorContentVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString commentType READ getCommentType NOTIFY mediaChanged)
    Q_PROPERTY(QString mediaPreviewFileName READ mediaPreviewFileName NOTIFY mediaChanged)
    Q_PROPERTY(QString previewLink READ previewLink NOTIFY mediaChanged)
    Q_PROPERTY(QDateTime creationDateValue READ creationDate NOTIFY creationDateChanged)
    KIT_NOT_COPIED(id)
    KIT_FIELD(double, commentId, setCommentId, kit::UNSET)
    KIT_FIELD(double, feedBackId, setFeedBackId, kit::UNSET)
    KIT_FIELD(QString, mediaId, setMediaId)
    KIT_SOURCE_FIELD(followAuthor, double, clientId, setClientId, kit::UNSET)
    KIT_FIELD(double, courseId, setCourseId, kit::UNSET)
    KIT_FIELD(QDateTime, creationDate, setCreationDate)
    KIT_WIRE_FIELD("CreationDate", QString, creationDateString, setCreationDateString)
    KIT_FIELD(QString, messageText, setMessageText)
    KIT_FIELD(QString, statusId, setStatusId)
    KIT_FIELD(QString, feedbackTitle, setFeedbackTitle)
    KIT_FIELD(QString, score, setScore)
    KIT_FIELD(bool, deleted, setDeleted)
    KIT_FIELD(QString, tPoints, setTPoints)
    KIT_FIELD(double, kind, setKind, kit::UNSET)
    KIT_SOURCE_FIELD(followAuthor, QString, fullName, setFullName)
    KIT_SOURCE_FIELD(followAuthor, QString, mainPic, setMainPic) // a file name, where a card has an address
    KIT_FIELD(double, poolId, setPoolId)
    KIT_SOURCE_FIELD(mediaChanged, QString, lectureId, setLectureId)
    KIT_SOURCE_FIELD(mediaChanged, double, mediaKind, setMediaKind)
    KIT_SOURCE_FIELD(mediaChanged, QString, mediaName, setMediaName)
    KIT_REMOTE_NAME(mediaName, "MeadiaName")
    KIT_WIRE_FIELD("Swidth", double, width, setWidth)
    KIT_WIRE_FIELD("Sheight", double, height, setHeight)
    KIT_SOURCE_FIELD(followAuthorKey, QString, clientUniqueKey, setClientUniqueKey)
    KIT_FIELD(QString, specialKey, setSpecialKey)
    KIT_FIELD(double, convertedCreationDate, setConvertedCreationDate, kit::UNSET)
    KIT_FIELD(QString, uid, setUid)

public:
    // Copies into this object, so pointers and bindings to it stay valid while its values change.
    void copyProperties(const BaseVO &other) override;
    // For work on a comment that must not show in the original, such as editing it.
    std::shared_ptr<WallCommentVO> clone() const;

    // A MessageType.
    QString getCommentType() const;
    QString mediaFileName() const override { return m_mediaName; }
    // For a video, the name of its still image; otherwise the media name unchanged, which is empty
    // when there is no file.
    QString mediaPreviewFileName() const;
    // The full-size file, or empty when the comment has no media name.
    QString downloadingLink() const override;
    // The small version of a picture, or the still of a video; empty for a text.
    QString previewLink() const;

private:
    // Builds the author from the client id, key, name and picture, so a change to one of these has
    // to reach the base class through its follow methods.
    std::shared_ptr<UserVO> describeAuthor() const override;
};
