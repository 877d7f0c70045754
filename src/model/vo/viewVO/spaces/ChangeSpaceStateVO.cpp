/*
 * Sends the edited space, and notes its name on entry so that unsaved work can be told.
 */
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"

#include "controller/command/space/ChangeSpaceCommand.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/AppViewType.h"

ChangeSpaceStateVO::ChangeSpaceStateVO()
    : BaseSendingStateVO(AppViewType::EDIT_SPACE_VIEW, "EditSpaceView")
{}

void ChangeSpaceStateVO::saveSpace()
{
    // A missing space gets the same alert as a blank name.
    if (m_space && !StringUtils::isBlank(m_space->groupName()))
        send(kit::commandEvent<ChangeSpaceCommand>(m_space, backEvent()));
    else
        PopupUtil::showAlert(localeText("EditSpaceView.newGroupName"));
}

void ChangeSpaceStateVO::onActive()
{
    BaseSendingStateVO::onActive();
    m_clearing.stop();
    m_openedName = m_space ? m_space->groupName() : QString();
}

void ChangeSpaceStateVO::onInactive()
{
    BaseSendingStateVO::onInactive();
    // The space outlives the screen by a second; a return within that time stops the timer in
    // onActive() and finds it still there.
    m_clearing.start(1000ms, [this] { clearViewState(); });
}

#include "moc_ChangeSpaceStateVO.cpp"
