/*
 * Keeps one shared object per user id, fetches the run's services from the platform context, and
 * replaces the session object at log-out.
 */
#include "model/model/ApplicationModel.h"

#include "business/service/rest/KamroService.h"
#include "controller/utils/appUtil/AppSpinnerUtil.h"
#include "kit/androidClipboard/AndroidClipboard.h"
#include "kit/androidNativeTextUtil/AndroidNativeTextUtil.h"
#include "kit/contentCache/MobileContentCache.h"
#include "model/vo/UserVO.h"

std::shared_ptr<UserVO> ApplicationModel::getAndUpdateSavedUser(const std::shared_ptr<UserVO> &user)
{
    // An id not met before gets a null entry here, which the first object then fills. Later
    // objects only give it their fields, so pointers already handed out keep showing the current
    // data.
    std::shared_ptr<UserVO> &place = instance().m_allUsers[user->id()];
    if (!place)
        return place = user;

    // Copying tells the bindings, which may register further users and so move the table.
    const std::shared_ptr<UserVO> saved = place;
    saved->copyProperties(*user);
    return saved;
}

KamroService &ApplicationModel::service()
{
    return platform::Context::get<KamroService>();
}

kit::MobileContentCache &ApplicationModel::contentCache()
{
    return platform::Context::get<kit::MobileContentCache>();
}

kit::AndroidClipboard &ApplicationModel::clipboard()
{
    return platform::Context::get<kit::AndroidClipboard>();
}

kit::AndroidNativeTextUtil &ApplicationModel::nativeTextUtil()
{
    return platform::Context::get<kit::AndroidNativeTextUtil>();
}

void ApplicationModel::endSession()
{
    // The old object is deleted here, which ends the connections that have it as their context.
    // Pointers from session() must not be kept past this.
    m_session = std::make_unique<QObject>();
    // The commands that would have lowered their holds are called off.
    AppSpinnerUtil::instance().lowerAll();
}

#include "moc_ApplicationModel.cpp"
