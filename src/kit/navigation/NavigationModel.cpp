/*
 * Keeps the registered states and announces the current one. Activation runs a state's navigation
 * event, whose command reaches this model through the pointer set in the constructor and calls
 * setCurrentState.
 */
#include "kit/navigation/NavigationModel.h"

#include "kit/corecommands/Commands.h"

namespace kit {

NavigationModel::NavigationModel(Items<StateVO> states)
    : m_states(std::move(states))
{
    for (const auto &state : m_states)
        m_attached << state.get() << state->subStates();
    for (StateVO *state : std::as_const(m_attached))
        state->setModel(this);
}

NavigationModel::~NavigationModel()
{
    // A state may have died first, leaving a null QPointer, or moved to another model, whose
    // pointer must stay.
    for (StateVO *state : std::as_const(m_attached)) {
        if (state && state->model() == this)
            state->setModel(nullptr);
    }
}

void NavigationModel::setCurrentState(std::shared_ptr<StateVO> state)
{
    // The old state is held here until the signal is out, so listeners get a live pointer.
    const auto previous = std::exchange(m_currentState, state);
    emit currentStateChange(previous.get(), state.get());
}

StateVO *NavigationModel::getStateByType(const QString &type) const
{
    const auto found = std::ranges::find(m_states, type, &StateVO::stateType);
    return found != m_states.end() ? found->get() : nullptr;
}

void NavigationModel::changeState(const std::shared_ptr<StateVO> &state)
{
    const auto place = std::ranges::find(m_states, state->stateType(), &StateVO::stateType);
    if (place == m_states.end())
        return;

    StateVO &registered = **place;
    // When B2 replaces B1, B1 gains B2 as a substate, and B2 gets B1 and B1's others, without
    // itself.
    if (!registered.subStates().contains(state.get())) {
        registered.setSubStates(registered.subStates() + StateVO::States{state.get()});
        state->setSubStates(state->getSubStatesFromSource(registered));
    }
    *place = state;
}

void NavigationModel::activate(const StateVO *state)
{
    if (state || !m_states.empty())
        Commands::run((state ? state : m_states.front().get())->navigationEvent());
}

} // namespace kit

#include "moc_NavigationModel.cpp"
