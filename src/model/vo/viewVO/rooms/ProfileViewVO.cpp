/*
 * Lets the user change name and picture, and sends only what has changed. onActive() notes the
 * name to compare with and lifts the block; saveProfileSettings() sets the block, sends and goes
 * back. While the block is set, picking a picture and saving again are both ignored.
 */
#include "model/vo/viewVO/rooms/ProfileViewVO.h"

#include "controller/command/UtilityCommands.h"
#include "controller/command/fileSelect/SelectCommands.h"
#include "controller/command/upload/UploadCommands.h"
#include "controller/command/user/ChangeProfileNameCommand.h"
#include "controller/command/user/PrepareProfileViewCommand.h"
#include "controller/helper/upload/UploadQueue.h"
#include "kit/corecommands/ParallelCommand.h"
#include "model/consts/enums/AppViewType.h"

ProfileViewVO::ProfileViewVO()
    : BaseViewStateVO(AppViewType::EDIT_PROFILE_VIEW, "ProfileView",
                      kit::commandClass<PrepareProfileViewCommand>)
{}

QString ProfileViewVO::largeAvatar() const
{
    // Puts "E_" before the file name: "a/mainpic.jpg" has its slash at 1, so the insertion at 2
    // gives "a/E_mainpic.jpg". An address without that part is returned unchanged.
    const qsizetype slash = m_userAvatar.indexOf("/mainpic.jpg");
    return slash < 0 ? m_userAvatar : QString(m_userAvatar).insert(slash + 1, "E_");
}

void ProfileViewVO::getGalleryImage()
{
    if (!m_blocked)
        kit::Commands::run<MobileSelectGalleryFileCommand>(this);
}

void ProfileViewVO::getCameraImage()
{
    if (!m_blocked)
        kit::Commands::run<MobileSelectCameraFileCommand>(this);
}

void ProfileViewVO::saveProfileSettings()
{
    if (m_blocked)
        return;
    // Checked before looking for changes, so a blank name holds back a new picture as well.
    if (m_userName.trimmed().isEmpty())
        return PopupUtil::showToast(localeText("Profile.EmptyName"));

    if (hasUnsavedWork()) {
        m_blocked = true;
        sendChanges();
    }
    goBack();
}

void ProfileViewVO::sendChanges()
{
    std::vector<kit::EventPtr> changes;
    if (isNameChanged())
        changes.push_back(kit::commandEvent<ChangeProfileNameCommand>(this));
    if (isPictureChanged())
        changes.push_back(kit::commandEvent<UploadAvatarCommand>(this));

    // The toast hangs on the whole parallel group, not on its members, so a new name and a new
    // picture share one message.
    const auto toast = kit::commandEvent<DisplayToastCommand>(localeText("Profile.updated"));
    kit::Commands::run(std::make_shared<kit::ParallelCommandEvent>(
        std::move(changes), kit::commandEvent<EmptyCommand>({}, toast)));
}

void ProfileViewVO::onActive()
{
    BaseViewStateVO::onActive();
    m_oldName = m_userName;
    m_blocked = false;
}

void ProfileViewVO::clearViewState()
{
    m_uploadingFileVO->reset();
    UploadQueue::instance().cancelUploading(*this);
}

void ProfileViewVO::clearPersistData()
{
    clearViewState();
    setUserName({});
    setUserAvatar({});
    // Emptied along with the name, since otherwise isNameChanged() would report an unsaved change
    // on a cleared profile.
    m_oldName.clear();
}

#include "moc_ProfileViewVO.cpp"
