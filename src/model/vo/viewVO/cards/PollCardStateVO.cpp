#include "model/vo/viewVO/cards/PollCardStateVO.h"

#include "model/consts/enums/AppViewType.h"

PollCardStateVO::PollCardStateVO()
    : BaseCardStateVO(AppViewType::EDIT_POLL_VIEW, "EditPollView")
{}

#include "moc_PollCardStateVO.cpp"
