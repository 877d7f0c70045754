/*
 * Gives the shared comment editor the state type and view of picture comments.
 */
#include "model/vo/viewVO/comments/ImageCommentStateVO.h"

#include "model/consts/enums/AppViewType.h"

ImageCommentStateVO::ImageCommentStateVO()
    : BaseCommentStateVO(AppViewType::EDIT_IMAGE_COMMENT_VIEW, "EditPictureCommentView")
{}

#include "moc_ImageCommentStateVO.cpp"
