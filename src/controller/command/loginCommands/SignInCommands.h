#pragma once

#include "controller/command/RemoteCommand.h"

class CredentialsVO;
class LoginInfoVO;

// Sends the credentials of the sign-in record in its data, and fills that record from the reply. A form that
// has been left no longer leads on from it: the reply then signs nobody in and tells nobody anything. The
// start-up's own sign-in always leads on, to the screen that the start chose.
class BaseLoadLoginInfoCommand : public RemoteCommand
{
protected:
    void execute() final;

    // By default a sign-in, of the kind that the credentials call for.
    virtual void send(const CredentialsVO &credentials, const kit::ResultHandler &onResult,
                      const kit::FaultHandler &onFault);
    virtual QString alertKey() const { return "Command.fail.login.alert"; }
    virtual void onFaultHandler(const kit::RestFault &fault);

private:
    std::shared_ptr<LoginInfoVO> loginInfo() const;
    void onLoadComplete(const QDomDocument &reply);

    std::shared_ptr<CredentialsVO> m_credentials;
};

class CheckUserByUserActionCommand : public BaseLoadLoginInfoCommand
{};

// Repeats the stored sign-in at start-up. The user did not ask for it, so a lost call is not reported.
class CheckUserCommand : public BaseLoadLoginInfoCommand
{
protected:
    void onFaultHandler(const kit::RestFault &) override { onFault(); }
};

class RegisterNewUserCommand : public BaseLoadLoginInfoCommand
{
protected:
    void send(const CredentialsVO &credentials, const kit::ResultHandler &onResult,
              const kit::FaultHandler &onFault) override
    {
        service().registerNew(credentials, onResult, onFault);
    }

    QString alertKey() const override { return "Command.fail.register.alert"; }
};
