/*
 * Saves the comment held in the buffer, and lets the buffer go after the screen is left. A new
 * comment is handed to the upload and the screen closes at once, while a changed one goes back
 * only when its request completes.
 */
#include "model/vo/viewVO/comments/BaseCommentStateVO.h"

#include "controller/command/comments/CommentCommands.h"
#include "controller/command/upload/UploadCommands.h"
#include "controller/utils/StringUtils.h"

void BaseCommentStateVO::save()
{
    if (!m_changingCommentVO || !isValid())
        return;
    m_changingCommentVO->setDescription(
        StringUtils::escapeCarriageReturn(m_changingCommentVO->description()));

    if (m_changingCommentVO->isNewMessage()) {
        kit::Commands::run<UploadCommentMediaCommand>(this);
        goBack();
    } else {
        m_saving.send(kit::commandEvent<ChangeCommentCommand>(this, backEvent()));
    }
}

bool BaseCommentStateVO::hasUnsavedWork() const
{
    if (!m_changingCommentVO)
        return false;
    const ChangeCommentVO &comment = *m_changingCommentVO;
    // A comment opened for a change counts by its text alone, so a picked file is not looked at.
    if (const WallCommentVO *opened = comment.commentVO().get())
        return !StringUtils::isSentAlike(comment.description(), opened->messageText());
    const UploadingFileVO *picked = comment.uploadingFileVO().get();
    return !StringUtils::isBlank(comment.description()) || (picked && !picked->file().isEmpty());
}

void BaseCommentStateVO::onActive()
{
    BaseViewStateVO::onActive();
    m_clearing.stop();
}

void BaseCommentStateVO::onInactive()
{
    BaseViewStateVO::onInactive();
    m_saving.forget();
    // The details may have put a new buffer here for the next opening by then.
    m_clearing.start(1000ms, [this, left = m_changingCommentVO] {
        // The timer holds the old buffer, so its address cannot be reused and equal pointers mean
        // the same buffer.
        if (m_changingCommentVO == left)
            clearViewState();
    });
}

#include "moc_BaseCommentStateVO.cpp"
