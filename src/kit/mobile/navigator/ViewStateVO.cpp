/*
 * Adds a screen name to a state, and puts its own non-empty title back after the base class has
 * synchronized from another object.
 */
#include "kit/mobile/navigator/ViewStateVO.h"

namespace kit {

ViewStateVO::ViewStateVO(const QString &stateType, const QString &view, CommandClass prepareCommand)
    : StateVO(stateType, prepareCommand)
    , m_view(view)
{}

void ViewStateVO::synchronizeWith(const ValueObject &source)
{
    const QString ownTitle = title();
    StateVO::synchronizeWith(source);
    if (!ownTitle.isEmpty())
        setTitle(ownTitle);
}

} // namespace kit

#include "moc_ViewStateVO.cpp"
