#pragma once

#include "kit/Singleton.h"
#include "kit/corecommands/Commands.h"
#include "kit/mobile/navigator/ViewStateVO.h"

// The state of one screen. It lasts for the run, holds the screen's data and runs its commands.
class BaseViewStateVO : public kit::ViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(bool, isActive, setIsActive)       // its screen is the one shown
    KIT_FIELD(bool, initialized, setInitialized) // its screen has been shown

public:
    using ViewStateVO::ViewStateVO;

    Q_INVOKABLE virtual void goBack();
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void exitApplication();
    Q_INVOKABLE void minimizeApplication();

    // The navigator calls these three, after the current state has changed.
    virtual void onActive();
    virtual void onShow() {}
    virtual void onInactive();

    // These three reach the state whose screen is shown.
    virtual void onAppActivate() {}
    virtual void onAppDeactivate() {}
    virtual void onNetConnectionChanged() {}

    // Drops editing buffers and selections.
    virtual void clearViewState() {}
    // Whether leaving the screen now loses what the user has written or picked on it, so that they are asked
    // first: on the way back, and before a launch link or a push opens another screen.
    Q_INVOKABLE virtual bool hasUnsavedWork() const { return false; }

protected:
    // Lowers the spinner's holds that a request kept up until its screen showed.
    static void clearBusyState();

    // At log-out: drops whatever the state holds, or has stored, of the user.
    virtual void clearPersistData() {}
    // While the screen is being left: whether the user went on, rather than back past it.
    bool isMovedForward() const;
    // The navigation event that leads back; null when there is no previous state.
    kit::EventPtr backEvent() const;
};
