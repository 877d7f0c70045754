#pragma once

#include "kit/corecommands/SequenceCommand.h"
#include "kit/navigation/StateVO.h"

namespace kit {

// Makes the state in its data the current one.
class NavigationCommand : public Command
{
public:
    bool isSingleton() const override { return false; }

protected:
    void execute() override;
};

class NavigationCommandEvent : public SequenceCommandEvent
{
public:
    NavigationCommandEvent(StateVO *state, CommandClass prepareCommand);

    Data data() const override { return m_state.data(); }
    // As a follow-up it is offered another command's result, which must not take the state's place.
    void setData(Data) override {}

private:
    QPointer<StateVO> m_state;
};

} // namespace kit
