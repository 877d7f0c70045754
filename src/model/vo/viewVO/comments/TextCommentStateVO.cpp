#include "model/vo/viewVO/comments/TextCommentStateVO.h"

#include "model/consts/enums/AppViewType.h"

TextCommentStateVO::TextCommentStateVO()
    : BaseViewStateVO(AppViewType::EDIT_TEXT_COMMENT_VIEW, "EditTextCommentView")
{}

#include "moc_TextCommentStateVO.cpp"
