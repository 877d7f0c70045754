#pragma once

#include "model/vo/space/WallGroupVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// The space editor.
class ChangeSpaceStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(WallGroupVO, space, setSpace)

public:
    ChangeSpaceStateVO();
};
