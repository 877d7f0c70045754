/*
 * Compares places by type, so different objects of one type are equal, and keeps a place's links:
 * the chain of previous states and the other objects of its type.
 */
#include "kit/navigation/StateVO.h"

#include "kit/navigation/NavigationCommand.h"

#include <QSet>

namespace kit {

// The event holds just a QPointer back, as the state owns it and shared ownership would be a
// cycle.
StateVO::StateVO(const QString &stateType, CommandClass prepareCommand)
    : m_stateType(stateType)
    , m_navigationEvent(std::make_shared<NavigationCommandEvent>(this, prepareCommand))
{}

bool StateVO::isPreviousForState(const StateVO &other) const
{
    // Screens set previous states themselves, so the links may form a ring.
    QSet<const StateVO *> visited;
    // If C's previous state is B and B's is A, both A and B answer true for C; a ring ends at the
    // first repeat.
    for (const StateVO *state = other.previousState(); state && !visited.contains(state);
         state = state->previousState()) {
        if (equals(state))
            return true;
        visited << state;
    }
    return false;
}

StateVO::States StateVO::getSubStatesFromSource(const StateVO &source) const
{
    States states = States{const_cast<StateVO *>(&source)} + source.subStates();
    // If the source lists this object and Y, the result is the source and Y.
    states.removeIf([this](const StateVO *state) { return state == this; });
    return states;
}

bool StateVO::equals(const ValueObject *other) const
{
    const auto *state = qobject_cast<const StateVO *>(other);
    return state && state->stateType() == stateType();
}

void StateVO::synchronizeWith(const ValueObject &source)
{
    BaseVO::synchronizeWith(source);
    if (const auto *state = qobject_cast<const StateVO *>(&source)) {
        m_previousState = state->previousState();
        if (m_subStates.isEmpty())
            m_subStates = getSubStatesFromSource(*state);
    }
}

} // namespace kit

#include "moc_StateVO.cpp"
