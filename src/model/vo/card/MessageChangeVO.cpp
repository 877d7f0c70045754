/*
 * Holds the edits to a card before they are sent. A buffer starts empty for a given type or is
 * filled from an existing card, and the checks on links and polls then depend on that type.
 */
#include "model/vo/card/MessageChangeVO.h"

#include "controller/utils/DocumentLink.h"
#include "controller/utils/MediaLinks.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/MessageType.h"
#include "model/vo/card/WallMessageVO.h"

std::shared_ptr<MessageChangeVO>
MessageChangeVO::createFromType(const QString &type, const std::shared_ptr<UploadingFileVO> &upload)
{
    auto buffer = std::make_shared<MessageChangeVO>();
    buffer->setType(type);
    if (upload && MessageType::UPLOAD_CONTENT_TYPES.contains(type)) {
        // The upload object is shared with the caller, so a file left from an earlier edit is
        // cleared before it is attached.
        upload->reset();
        buffer->setUploadingFileVO(upload);
    }
    return buffer;
}

std::shared_ptr<MessageChangeVO>
MessageChangeVO::createFromMessageVO(const WallMessageVO &card,
                                     const std::shared_ptr<UploadingFileVO> &upload)
{
    auto buffer = createFromType(card.getMessageType(), upload);
    buffer->setIsNewMessage(false);
    buffer->setDescription(card.longDescription());
    // A link card keeps its address in the media name.
    if (buffer->type() == MessageType::LINK)
        buffer->setLink(card.meadiaName());
    buffer->setMediaId(card.mediaId());
    buffer->setFeedbackId(card.feedbackId());
    buffer->setMediaKind(card.mediaKind());
    buffer->setWallKind(card.wallKind());
    buffer->setApiClientUniqueKey(card.apiClientUniqueKey());
    buffer->setApiLectureId(card.apiLectureId());
    buffer->setMediaName(card.meadiaName());
    buffer->setPollVO(card.pollVO());
    return buffer;
}

void MessageChangeVO::escapeTexts()
{
    setDescription(StringUtils::escapeCarriageReturn(m_description));
    // Only a buffer with a poll has a question to escape.
    if (m_pollVO && !m_pollVO->question().isEmpty())
        m_pollVO->setQuestion(StringUtils::escapeCarriageReturn(m_pollVO->question()));
}

bool MessageChangeVO::isLinkValid() const
{
    // The lower-case copy serves the checks alone; the link itself keeps its case and spaces.
    const QString address = m_link.trimmed().toLower();
    if (!address.startsWith("http://") && !address.startsWith("https://"))
        return false;

    if (m_type == MessageType::LINK)
        return !address.section("://", 1).isEmpty();
    return DocumentLink::isDocumentLink(address);
}

QString MessageChangeVO::pictureLink() const
{
    // A video is represented by its still picture, any other type by the file itself.
    const MediaLinks links{m_apiClientUniqueKey, m_apiLectureId, m_mediaName};
    return m_type == MessageType::VIDEO ? links.videoStill() : links.file();
}

bool MessageChangeVO::isPollValid() const
{
    // This type is judged by its question alone. Both branches need a poll to be set.
    return m_type == MessageType::REGPOLL ? m_pollVO->isQuestionValid() : m_pollVO->isPollValid();
}

#include "moc_MessageChangeVO.cpp"
