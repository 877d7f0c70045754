#include "model/vo/viewVO/comments/CardDetailStateVO.h"

#include "model/consts/enums/AppViewType.h"

CardDetailStateVO::CardDetailStateVO()
    : ConditionalUpdateViewStateVO(AppViewType::CARD_DETAIL_VIEW, "CardDetailsView")
{}

#include "moc_CardDetailStateVO.cpp"
