#pragma once

#include "kit/corecommands/CommandEvent.h"
#include "kit/reflections/BaseVO.h"

#include <QPointer>

namespace kit {

class NavigationModel;

// A place that the user can be in. Two states of one type are the same state, whatever the objects.
class StateVO : public BaseVO
{
    Q_OBJECT
    KIT_TRANSIENT_FIELD(QString, stateType, setStateType)

public:
    using States = QList<QPointer<StateVO>>;

    // The preparation command gets the state, and must complete with it.
    explicit StateVO(const QString &stateType = {}, CommandClass prepareCommand = nullptr);

    // Prepares the state and makes it current. It runs with this state as its data, whatever led to it.
    const EventPtr &navigationEvent() const { return m_navigationEvent; }

    // Where going back leads. A state that has none takes the state that it is entered from.
    StateVO *previousState() const { return m_previousState; }
    void setPreviousState(StateVO *state) { m_previousState = state; }
    // Whether going back from `other`, once or more, leads here.
    bool isPreviousForState(const StateVO &other) const;

    // The other objects that have stood for this state.
    const States &subStates() const { return m_subStates; }
    void setSubStates(const States &states) { m_subStates = states; }
    States getSubStatesFromSource(const StateVO &source) const;

    NavigationModel *model() const { return m_model; }
    void setModel(NavigationModel *model) { m_model = model; }

    bool equals(const ValueObject *other) const override;
    void synchronizeWith(const ValueObject &source) override;

private:
    EventPtr m_navigationEvent;
    QPointer<StateVO> m_previousState;
    States m_subStates;
    NavigationModel *m_model = nullptr;
};

} // namespace kit
