/*
 * Runs sign-in and registration as one flow: send chooses the service call, and onLoadComplete
 * turns the XML reply into a record and copies it over the one in the command's data. Subclasses
 * vary only the call, the alert text or the handling of a fault.
 */
#include "controller/command/loginCommands/SignInCommands.h"

#include "controller/utils/xml/XMLUtils.h"
#include "model/model/LoginModel.h"
#include "model/vo/login/LoginInfoVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"

std::shared_ptr<LoginInfoVO> BaseLoadLoginInfoCommand::loginInfo() const
{
    return data().object<LoginInfoVO>();
}

void BaseLoadLoginInfoCommand::execute()
{
    RemoteCommand::execute();
    // Kept from the start, so that the credentials stored after the reply are the object that was
    // sent, even if the record has been given another one since.
    m_credentials = loginInfo()->credentials();
    send(*m_credentials,
         handler([this](const kit::RestResultEvent &event) { onLoadComplete(event.document); }),
         handler([this](const kit::RestFaultEvent &event) { onFaultHandler(event.fault); }));
}

void BaseLoadLoginInfoCommand::send(const CredentialsVO &credentials, const kit::ResultHandler &onResult,
                                    const kit::FaultHandler &onFault)
{
    if (credentials.isSocial())
        service().registerGoogle(credentials, onResult, onFault);
    else
        service().newerCheckUserNew(credentials, onResult, onFault);
}

void BaseLoadLoginInfoCommand::onLoadComplete(const QDomDocument &reply)
{
    if (!leadsOn())
        return onFault();
    const QJsonValue fields = XMLUtils::parse(reply.documentElement());
    const auto record = kit::TransformerUtil::create<LoginInfoVO>(fields);
    // The service's own words are shown when it sends a status and no record; otherwise the
    // command's general alert is used.
    if (const QString refusal = fields["status"].toString(); !record && !refusal.isEmpty())
        return fail(refusal);
    if (!record || !record->isSignedIn())
        return fail(localeText(alertKey()));

    LoginInfoVO &user = *loginInfo();
    user.copyProperties(*record);
    // Set after the copy, so that the credentials that were sent stand, and before persist, so
    // that they are saved with the record.
    user.setCredentials(m_credentials);
    user.persist();
    // RefreshPushTokenCommand clears this flag again when it sends the token.
    user.setRefreshNotificationToken(true);
    LoginModel::instance().loginViewVO()->savePushToken();
    onComplete();
}

void BaseLoadLoginInfoCommand::onFaultHandler(const kit::RestFault &fault)
{
    if (!leadsOn())
        return onFault();
    fail(localeText(fault.code == kit::RestFault::IO_ERROR ? "Command.fail.connectionError.alert"
                                                           : alertKey()));
}
