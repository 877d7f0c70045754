/*
 * Prepares a buffer for editing an existing comment, holding a clone so that changes to the buffer
 * leave the original comment as it was.
 */
#include "model/vo/comment/ChangeCommentVO.h"

std::shared_ptr<ChangeCommentVO> ChangeCommentVO::createFromComment(const WallCommentVO *comment)
{
    if (!comment)
        return nullptr;

    auto buffer = std::make_shared<ChangeCommentVO>(comment->getCommentType());
    buffer->setDescription(comment->messageText());
    buffer->setCommentVO(comment->clone());
    buffer->setIsNewMessage(false);
    return buffer;
}

#include "moc_ChangeCommentVO.cpp"
