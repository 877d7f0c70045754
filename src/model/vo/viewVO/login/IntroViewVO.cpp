#include "model/vo/viewVO/login/IntroViewVO.h"

#include "model/consts/enums/AppViewType.h"

IntroViewVO::IntroViewVO()
    : BaseViewStateVO(AppViewType::INTRO_VIEW, "IntroView")
{}

#include "moc_IntroViewVO.cpp"
