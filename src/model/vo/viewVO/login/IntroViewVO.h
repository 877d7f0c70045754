#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The first screen of a first start.
class IntroViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    IntroViewVO();

    kit::EventPtr loginStateEvent;
    kit::EventPtr registerStateEvent;
};
