#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The room editor.
class EditRoomViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    EditRoomViewVO();
};
