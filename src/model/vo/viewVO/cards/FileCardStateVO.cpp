#include "model/vo/viewVO/cards/FileCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

FileCardStateVO::FileCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_FILE_VIEW, "EditFileView")
{}

#include "moc_FileCardStateVO.cpp"
