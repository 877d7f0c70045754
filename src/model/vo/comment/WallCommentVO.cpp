/*
 * Copies comments and derives their type, file names, links and author from the stored fields. The
 * type comes from the media kind alone and decides which preview is used.
 */
#include "model/vo/comment/WallCommentVO.h"

#include "controller/utils/MediaLinks.h"
#include "controller/utils/appUtil/LaunchParams.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/consts/Constants.h"
#include "model/consts/enums/MediaKind.h"
#include "model/consts/enums/MessageType.h"

void WallCommentVO::copyProperties(const BaseVO &other)
{
    kit::TransformerUtil::copyFields(*this, other);
}

std::shared_ptr<WallCommentVO> WallCommentVO::clone() const
{
    // The copy is a separate object with its own `id`, which is excluded from copying; `commentId`
    // does carry over.
    auto copy = std::make_shared<WallCommentVO>();
    copy->copyProperties(*this);
    return copy;
}

QString WallCommentVO::getCommentType() const
{
    if (m_mediaKind == double(MediaKind::IMAGE))
        return MessageType::IMAGE;
    // Any other media kind counts as text, so a comment never has the file type that a card can
    // have.
    return m_mediaKind == double(MediaKind::VIDEO) ? MessageType::VIDEO : MessageType::TEXT;
}

QString WallCommentVO::mediaPreviewFileName() const
{
    return getCommentType() == MessageType::VIDEO ? MediaLinks::stillName(m_mediaName) : m_mediaName;
}

QString WallCommentVO::downloadingLink() const
{
    // Without a file name the address would lead to no file, so the link is empty.
    if (m_mediaName.isEmpty())
        return {};
    // Unlike a card's, this address has two slashes after the content root.
    return LaunchParams::contentLink('/' + Constants::BIG_IMAGE_LINK_PATTERN,
                                     {m_clientUniqueKey, m_lectureId, m_mediaName});
}

QString WallCommentVO::previewLink() const
{
    return MediaLinks{m_clientUniqueKey, m_lectureId, m_mediaName}.preview(getCommentType());
}

std::shared_ptr<UserVO> WallCommentVO::describeAuthor() const
{
    // `mainPic` is only a file name here, so the picture's address is built from it and the
    // author's key.
    return makeAuthor(
        m_clientId, m_clientUniqueKey, m_fullName,
        LaunchParams::contentLink(Constants::USER_AVATAR_LINK_PATTERN, {m_clientUniqueKey, m_mainPic}));
}

#include "moc_WallCommentVO.cpp"
