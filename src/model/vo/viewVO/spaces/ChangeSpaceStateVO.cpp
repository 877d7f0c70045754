#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"

#include "model/consts/enums/AppViewType.h"

ChangeSpaceStateVO::ChangeSpaceStateVO()
    : BaseViewStateVO(AppViewType::EDIT_SPACE_VIEW, "EditSpaceView")
{}

#include "moc_ChangeSpaceStateVO.cpp"
