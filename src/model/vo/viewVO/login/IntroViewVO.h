/*
 * Holds the modes of the introduction with the selected one, and leads on to sign-in or
 * registration.
 */
#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"
#include "model/vo/viewVO/login/IntroModeVO.h"

// The first screen of a first start.
class IntroViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(IntroModeVO, selectedIntroMode, setSelectedIntroMode)
    KIT_LIST_FIELD(IntroModeVO, modesCollection)
    KIT_FIELD(int, selectedModeIndex, setSelectedModeIndex)

public:
    IntroViewVO();

    Q_INVOKABLE void goToLogin() { kit::Commands::run(loginStateEvent); }
    Q_INVOKABLE void goToRegister() { kit::Commands::run(registerStateEvent); }

    // The constructor sets neither event, so both have to be assigned before goToLogin() and
    // goToRegister() can lead anywhere.
    kit::EventPtr loginStateEvent;
    kit::EventPtr registerStateEvent;
};
