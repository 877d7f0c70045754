#pragma once

#include "controller/helper/social/SocialSignIn.h"
#include "model/vo/login/LoginInfoVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"
#include "model/vo/viewVO/ScreenRequest.h"

// What the sign-in and the registration screens share: the form, and the social sign-in.
class BaseLoginViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(LoginInfoVO, userInfo, setUserInfo)
    KIT_FIELD(QString, email, setEmail)
    KIT_FIELD(QString, password, setPassword)
    KIT_CONSTANT_OBJECT(SocialSignIn, social)

public:
    BaseLoginViewVO(const QString &stateType, const QString &view);

    Q_INVOKABLE void openTerms();
    // Gives the form the values that it opens with.
    virtual void resetForm();

    void onActive() override;
    void onInactive() override;

    kit::EventPtr finishLoginEvent;

protected:
    std::shared_ptr<CredentialsVO> typedCredentials() const;
    // Every sign-in brings credentials of its own, so that nothing of an earlier user's goes out with them.
    void finishLogin(const std::shared_ptr<CredentialsVO> &credentials);
    // A sign-in or a registration with the credentials of the sign-in record, which signs the user in only if
    // they are still on this screen when the reply comes: the spinner may have hidden long before. Asked
    // again with the same credentials meanwhile, it shows the spinner again; with others, it goes out
    // anew, and the one under way signs nobody in.
    void signIn(kit::CommandClass command);

private:
    ScreenRequest m_signingIn;
};
