#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"

#include "model/consts/enums/AppViewType.h"

SendByEmailStateVO::SendByEmailStateVO()
    : BaseViewStateVO(AppViewType::SEND_BY_EMAIL_VIEW, "SendByEmailView")
{}

#include "moc_SendByEmailStateVO.cpp"
