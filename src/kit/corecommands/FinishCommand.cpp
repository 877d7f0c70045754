/*
 * Completes itself, then ends the weakly held target with the data received, or does nothing more
 * when that target is gone.
 */
#include "kit/corecommands/FinishCommand.h"

namespace kit {

void FinishCommand::execute()
{
    const auto finish = std::static_pointer_cast<FinishCommandEvent>(event());
    const std::shared_ptr<Command> target = finish->commandForFinish.lock();
    const Data result = data();

    onComplete();
    if (!target)
        return;
    if (finish->isResult)
        target->onComplete(result);
    else
        target->onFault(result);
}

} // namespace kit
