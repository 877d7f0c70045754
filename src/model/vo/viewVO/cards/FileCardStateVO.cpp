/*
 * Saves the changed text of a file card: a blank description stops at an alert, and otherwise the
 * texts are escaped before the save command is sent with the way back.
 */
#include "model/vo/viewVO/cards/FileCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/utils/PopupUtil.h"
#include "model/consts/enums/AppViewType.h"

FileCardStateVO::FileCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_FILE_VIEW, "EditFileView")
{}

void FileCardStateVO::save()
{
    if (!changingCardVO())
        return;
    if (!isDecriptionValid(changingCardVO()->description()))
        return PopupUtil::showAlert(localeText("wrongCardDescriptionAlert"));
    escapeDescription();
    sendThrough(kit::commandClass<SaveCardCommand>);
}

#include "moc_FileCardStateVO.cpp"
