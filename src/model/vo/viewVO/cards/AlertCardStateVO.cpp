/*
 * Saves the text card being edited: a blank description stops at an alert, otherwise the
 * comment-sending flag goes up before the save command is sent, and the editor closes once that
 * command completes.
 */
#include "model/vo/viewVO/cards/AlertCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/utils/PopupUtil.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/WallModel.h"

AlertCardStateVO::AlertCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_CARD_VIEW, "EditCardView")
{}

void AlertCardStateVO::save()
{
    if (!changingCardVO())
        return;
    if (!isDecriptionValid(changingCardVO()->description()))
        return PopupUtil::showAlert(localeText("wrongCardDescriptionAlert"));
    WallModel::instance().setIsCommentSending(true);
    escapeDescription();
    sendThrough(kit::commandClass<SaveCardCommand>);
}

#include "moc_AlertCardStateVO.cpp"
