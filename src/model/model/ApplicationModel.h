#pragma once

#include "controller/utils/PersistenceManager.h"
#include "model/vo/login/LoginInfoVO.h"

namespace kit {
class AndroidClipboard;
class AndroidNativeTextUtil;
class MobileContentCache;
} // namespace kit

class BaseViewStateVO;
class InvokeDataVO;
class KamroService;

// The state of the application as a whole, for the length of the run.
class ApplicationModel : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(ApplicationModel)
    KIT_FIELD(double, initializationStartTime, setInitializationStartTime)
    KIT_FIELD(bool, invoked, setInvoked)
    KIT_FIELD(bool, isAppActivated, setIsAppActivated, true)
    KIT_FIELD(bool, internetConnectionActive, setInternetConnectionActive, true)
    KIT_FIELD(bool, isLocaleFileLoaded, setIsLocaleFileLoaded, true)
    KIT_FIELD(QString, locale, setLocale)
    KIT_OBJECT_FIELD(LoginInfoVO, userInfo, setUserInfo, std::make_shared<LoginInfoVO>())
    // Whether any request holds the spinner up (BusyHold), shown or by now hidden by itself.
    KIT_FIELD(bool, isAppBusy, setIsAppBusy)

public:
    // The one object that stands for a user on all that they wrote; it takes the fields of `user`.
    static std::shared_ptr<UserVO> getAndUpdateSavedUser(const std::shared_ptr<UserVO> &user);
    // That object as it is; null for a user who has not been seen yet.
    static std::shared_ptr<UserVO> getSavedUser(const QString &id) { return instance().m_allUsers.value(id); }

    // The run's long-lived services, each made on first use.
    static KamroService &service();
    static kit::MobileContentCache &contentCache();
    static kit::AndroidClipboard &clipboard();
    static kit::AndroidNativeTextUtil &nativeTextUtil();

    // 1 when it is first read in a run, and 0 from then on.
    int firstOpen() { return std::exchange(m_firstOpen, 0); }

    // Lasts until the next log-out. What is started on a user's behalf takes it as its context, and ends with
    // it.
    QObject *session() const { return m_session.get(); }
    void endSession();

    PersistenceManager &persistenceManager() { return m_persistenceManager; }
    PersistenceManager &notificationPersistenceManager() { return m_notificationPersistenceManager; }
    PersistenceManager &udidPersistenceManager() { return m_udidPersistenceManager; }

    // The registered screen states, in order.
    kit::Items<BaseViewStateVO> states;
    // The target of a launch link or a push that waits to be opened: for the first screen, or for a sign-in.
    std::shared_ptr<InvokeDataVO> invokeData;

private:
    ApplicationModel() = default;

    int m_firstOpen = 1;
    QHash<QString, std::shared_ptr<UserVO>> m_allUsers;
    PersistenceManager m_persistenceManager{"FXAppCache"};
    PersistenceManager m_notificationPersistenceManager{"FXAppNotificationCache"};
    PersistenceManager m_udidPersistenceManager{"FXAppUDIDCache"};
    std::unique_ptr<QObject> m_session = std::make_unique<QObject>();
};
