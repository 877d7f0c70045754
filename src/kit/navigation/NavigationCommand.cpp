/*
 * Enters the state it receives: faults without a model, reconciles it with the current state, then
 * makes it current.
 */
#include "kit/navigation/NavigationCommand.h"

#include "kit/navigation/NavigationModel.h"

namespace kit {

void NavigationCommand::execute()
{
    const auto state = data().object<StateVO>();
    NavigationModel *model = state ? state->model() : nullptr;
    if (!model)
        return onFault();

    StateVO *current = model->currentState();
    if (state->equals(current)) {
        // A different object of the current type takes over its links and its registered place.
        if (state.get() != current) {
            state->synchronizeWith(*current);
            model->changeState(state);
        }
    } else if (current && !state->previousState() && !state->isPreviousForState(*current)) {
        // Entering B from A makes A its previous state, but not when B already lies behind A, as
        // that would close a ring.
        state->setPreviousState(current);
    }

    model->setCurrentState(state);
    onComplete(state);
}

NavigationCommandEvent::NavigationCommandEvent(StateVO *state, CommandClass prepareCommand)
    : SequenceCommandEvent(prepareCommand ? std::vector{prepareCommand, commandClass<NavigationCommand>}
                                          : std::vector{commandClass<NavigationCommand>})
    , m_state(state)
{}

} // namespace kit
