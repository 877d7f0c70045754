/*
 * Adds a check of the text to the shared comment editor.
 */
#include "model/vo/viewVO/comments/TextCommentStateVO.h"

#include "controller/utils/PopupUtil.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/LocaleModel.h"

TextCommentStateVO::TextCommentStateVO()
    : BaseCommentStateVO(AppViewType::EDIT_TEXT_COMMENT_VIEW, "EditTextCommentView")
{}

bool TextCommentStateVO::isValid() const
{
    // A missing buffer gets the alert as well, though save() stops earlier when there is none.
    if (changingCommentVO() && isDescriptionValid(changingCommentVO()->description()))
        return true;
    PopupUtil::showAlert(localeText("wrongCardDescriptionAlert"));
    return false;
}

#include "moc_TextCommentStateVO.cpp"
