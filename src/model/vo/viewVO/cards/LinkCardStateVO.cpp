#include "model/vo/viewVO/cards/LinkCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

LinkCardStateVO::LinkCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_LINK_VIEW, "EditLinkView")
{}

#include "moc_LinkCardStateVO.cpp"
