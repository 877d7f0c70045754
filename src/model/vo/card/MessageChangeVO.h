#pragma once

#include "model/vo/UploadingFileVO.h"
#include "model/vo/card/poll/PollVO.h"

class WallMessageVO;

// What a card editor works on, and what is sent when the card is saved.
class MessageChangeVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString newContentLabel READ newContentLabel NOTIFY isNewMessageChanged)
    Q_PROPERTY(QString localeType READ localeType NOTIFY typeChanged)
    Q_PROPERTY(QString pictureLink READ pictureLink NOTIFY mediaNameChanged)
    KIT_FIELD(QString, description, setDescription)
    KIT_FIELD(QString, link, setLink)
    KIT_FIELD(bool, doNotification, setDoNotification)
    KIT_FIELD(QString, type, setType, "default") // a MessageType
    KIT_FIELD(bool, isNewMessage, setIsNewMessage, true)
    KIT_FIELD(bool, isPollSettingState, setIsPollSettingState) // the poll editor shows its settings page
    KIT_FIELD(QString, mediaId, setMediaId)
    KIT_FIELD(double, feedbackId, setFeedbackId, kit::UNSET)
    KIT_FIELD(QString, apiClientUniqueKey, setApiClientUniqueKey)
    KIT_FIELD(QString, apiLectureId, setApiLectureId)
    KIT_FIELD(QString, mediaName, setMediaName)
    KIT_FIELD(QString, mediaKind, setMediaKind)
    KIT_FIELD(double, wallKind, setWallKind, kit::UNSET)
    KIT_OBJECT_FIELD(UploadingFileVO, uploadingFileVO, setUploadingFileVO)
    KIT_FIELD(bool, isAlert, setIsAlert, true) // false for a text sent straight from the compose bar
    KIT_OBJECT_FIELD(PollVO, pollVO, setPollVO, std::make_shared<PollVO>())

public:
    // When the type carries a file, each resets the upload record and attaches it.
    static std::shared_ptr<MessageChangeVO>
    createFromType(const QString &type, const std::shared_ptr<UploadingFileVO> &upload = {});
    static std::shared_ptr<MessageChangeVO>
    createFromMessageVO(const WallMessageVO &card, const std::shared_ptr<UploadingFileVO> &upload = {});

    // Trims the text and the poll's question, and writes every line break in them as CR LF.
    void escapeTexts();

    bool isLinkValid() const;
    bool isPollValid() const;

    // The parts of the editors' locale keys.
    QString newContentLabel() const { return m_isNewMessage ? "new" : "change"; }
    QString localeType() const { return m_type; }
    // The picture of a card that is being changed, or the still of its video; empty for a new card.
    QString pictureLink() const;
};
