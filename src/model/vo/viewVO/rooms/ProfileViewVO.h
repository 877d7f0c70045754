#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The user's name and avatar.
class ProfileViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    ProfileViewVO();
};
