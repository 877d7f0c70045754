/*
 * Turns each state change of a navigation model into one signal: replace the screen, with a
 * transition, or hand it new data.
 */
#include "kit/mobile/navigator/StateViewNavigator.h"

namespace kit {

void StateViewNavigator::setNavigationStates(const Items<ViewStateVO> &states, const ViewStateVO *current)
{
    m_shownState.clear();
    m_model = std::make_unique<NavigationModel>(Items<StateVO>(states.begin(), states.end()));
    // Connected before activation, which may already report the first state.
    connect(m_model.get(), &NavigationModel::currentStateChange, this, &StateViewNavigator::show);
    m_model->activate(current);
}

void StateViewNavigator::show(const StateVO *previousState, StateVO *newState)
{
    auto *state = static_cast<ViewStateVO *>(newState);
    m_shownState = state;
    // Moving from B to A pops if B's chain of previous states contains A; otherwise a change of
    // type pushes.
    if (!previousState)
        emit viewReplaced(state, Transition::None);
    else if (state->equals(previousState))
        emit viewDataChanged(state);
    else
        emit viewReplaced(state,
                          state->isPreviousForState(*previousState) ? Transition::Pop : Transition::Push);
}

} // namespace kit

#include "moc_StateViewNavigator.cpp"
