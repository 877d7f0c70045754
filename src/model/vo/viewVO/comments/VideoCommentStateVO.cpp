/*
 * Gives the shared comment editor the state type and view of video comments.
 */
#include "model/vo/viewVO/comments/VideoCommentStateVO.h"

#include "model/consts/enums/AppViewType.h"

VideoCommentStateVO::VideoCommentStateVO()
    : BaseCommentStateVO(AppViewType::EDIT_VIDEO_COMMENT_VIEW, "EditVideoCommentView")
{}

#include "moc_VideoCommentStateVO.cpp"
