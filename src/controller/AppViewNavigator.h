#pragma once

#include "kit/mobile/navigator/StateViewNavigator.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// Tells each screen state when its screen comes and goes. ViewHost presents the screens.
class AppViewNavigator : public kit::StateViewNavigator
{
    Q_OBJECT
    KIT_QML_SINGLETON(AppViewNavigator)

public:
    BaseViewStateVO *activeState() const { return static_cast<BaseViewStateVO *>(shownState()); }

signals:
    // The new screen is wanted now: it is there before the old state is left and the new one entered.
    void screenRequested(BaseViewStateVO *state, kit::StateViewNavigator::Transition transition);
    void backKeyPressed();

private:
    AppViewNavigator();

    void changeScreen(kit::ViewStateVO *state, Transition transition);

    QPointer<BaseViewStateVO> m_enteredState;
};
