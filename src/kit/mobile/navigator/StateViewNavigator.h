#pragma once

#include "kit/mobile/navigator/ViewStateVO.h"
#include "kit/navigation/NavigationModel.h"

namespace kit {

// Decides, for each change of the current state, which one screen is shown and how it comes in.
class StateViewNavigator : public QObject
{
    Q_OBJECT

public:
    enum class Transition { None, Push, Pop };
    Q_ENUM(Transition)

    // Registers the states and enters `current`; by default, the first.
    void setNavigationStates(const Items<ViewStateVO> &states, const ViewStateVO *current = nullptr);

    // The state of the screen that is shown; null before the first.
    ViewStateVO *shownState() const { return m_shownState; }

signals:
    // The screen that `state` names takes the place of the one shown.
    void viewReplaced(kit::ViewStateVO *state, kit::StateViewNavigator::Transition transition);
    // The screen stays, and is handed its state again, or another object of that type.
    void viewDataChanged(kit::ViewStateVO *state);

private:
    void show(const StateVO *previousState, StateVO *newState);

    std::unique_ptr<NavigationModel> m_model;
    QPointer<ViewStateVO> m_shownState;
};

} // namespace kit
