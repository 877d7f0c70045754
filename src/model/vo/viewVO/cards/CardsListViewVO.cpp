#include "model/vo/viewVO/cards/CardsListViewVO.h"

#include "model/consts/enums/AppViewType.h"

CardsListViewVO::CardsListViewVO()
    : ConditionalUpdateViewStateVO(AppViewType::CARDS_VIEW, "CardsView")
{}

#include "moc_CardsListViewVO.cpp"
