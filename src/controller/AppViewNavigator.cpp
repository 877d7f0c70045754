/*
 * Carries out each change of view: it asks for the screen first, then tells the old state that it
 * was left and the new one that it was entered.
 */
#include "controller/AppViewNavigator.h"

#include "controller/utils/logger/Log.h"

AppViewNavigator::AppViewNavigator()
{
    connect(this, &StateViewNavigator::viewReplaced, this, &AppViewNavigator::changeScreen);
}

void AppViewNavigator::changeScreen(kit::ViewStateVO *state, Transition transition)
{
    auto *entered = static_cast<BaseViewStateVO *>(state);
    emit screenRequested(entered, transition);

    // Null on the first change, or when the old state has since been destroyed.
    if (BaseViewStateVO *left = std::exchange(m_enteredState, entered))
        left->onInactive();
    LogUtil::logToFile(entered->view() + " activated");
    entered->onActive();
    entered->onShow();
}

#include "moc_AppViewNavigator.cpp"
