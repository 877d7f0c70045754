#pragma once

#include "kit/navigation/StateVO.h"

namespace kit {

// The registered states, and the one that is current.
class NavigationModel : public QObject
{
    Q_OBJECT

public:
    explicit NavigationModel(Items<StateVO> states);
    ~NavigationModel() override;

    StateVO *currentState() const { return m_currentState.get(); }
    void setCurrentState(std::shared_ptr<StateVO> state);

    StateVO *getStateByType(const QString &type) const;
    // Puts another object in the place of the registered state of its type.
    void changeState(const std::shared_ptr<StateVO> &state);
    // Enters a state; by default, the first.
    void activate(const StateVO *state = nullptr);

signals:
    // Also when the current state is entered again.
    void currentStateChange(kit::StateVO *previousState, kit::StateVO *newState);

private:
    Items<StateVO> m_states;
    StateVO::States m_attached;
    std::shared_ptr<StateVO> m_currentState;
};

} // namespace kit
