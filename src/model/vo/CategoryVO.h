#pragma once

#include "model/vo/BaseVO.h"

// One of the categories that a room can be given.
class CategoryVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_REMOTE_NAME(id, "SubjectId")
    KIT_WIRE_FIELD("SubjectName", QString, label, setLabel)
    KIT_WIRE_FIELD("SubjectOrder", double, order, setOrder, kit::UNSET)
};
