#include "model/vo/viewVO/cards/AlertCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

AlertCardStateVO::AlertCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_CARD_VIEW, "EditCardView")
{}

#include "moc_AlertCardStateVO.cpp"
