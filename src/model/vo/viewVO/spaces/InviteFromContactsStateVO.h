#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// Inviting people from the address book.
class InviteFromContactsStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    InviteFromContactsStateVO();
};
