#include "model/model/ApplicationModel.h"

#include "model/vo/UserVO.h"

std::shared_ptr<UserVO> ApplicationModel::getAndUpdateSavedUser(const std::shared_ptr<UserVO> &user)
{
    std::shared_ptr<UserVO> &place = instance().m_allUsers[user->id()];
    if (!place)
        return place = user;

    // Copying tells the bindings, which may register further users and so move the table.
    const std::shared_ptr<UserVO> saved = place;
    saved->copyProperties(*user);
    return saved;
}

void ApplicationModel::endSession()
{
    m_session = std::make_unique<QObject>();
    // The commands that would have lowered the flag are called off.
    setIsAppBusy(false);
}

#include "moc_ApplicationModel.cpp"
