/*
 * Builds the parameters of sign-in and account operations and passes them to `call`, which brings
 * the reply to the handlers later. The three sign-in operations send credentials and have their
 * reply read as XML; the later ones, apart from `forgot`, name the user by the client key and so
 * belong after sign-in. The quoted names become the request's query, so their spelling has to stay
 * as it is, even where it differs between operations.
 */
#include "business/service/rest/KamroService.h"

#include "model/consts/AppConst.h"
#include "model/vo/login/CredentialsVO.h"

using enum kit::ResultType;

void KamroService::registerGoogle(const CredentialsVO &credentials, OnResult onResult, OnFault onFault)
{
    // `shortType()` goes where `registerNew` sends the password. Country and region are empty
    // texts here, but zeros there.
    call("RegisterGoogle", XML,
         {{"FullName", credentials.name()},
          {"Email", credentials.email()},
          {"Password", credentials.shortType()},
          {"ChoosenTimeZone", 0},
          {"Countrycode", ""},
          {"Regioncode", ""},
          {"LastIp", ip()},
          {"GoogleId", credentials.id()},
          {"accessTokens", credentials.accessToken()},
          {"refresh_token", ""},
          {"picture", credentials.picture()},
          {"OSKind", runtimeVersion()},
          {"MacAdress", AppConst::instance().UDID}},
         onResult, onFault);
}

void KamroService::newerCheckUserNew(const CredentialsVO &credentials, OnResult onResult, OnFault onFault)
{
    // The same values have other names here than in the two registrations: "UEmail", "Pass" and
    // "LastIP" with a capital P.
    call("Newer_CheckUserNew", XML,
         {{"UEmail", credentials.email()},
          {"Pass", credentials.password()},
          {"OSKind", runtimeVersion()},
          {"MacAdress", AppConst::instance().UDID},
          {"LastIP", ip()},
          {"DeviceDetails", AppConst::instance().MODEL}},
         onResult, onFault);
}

void KamroService::registerNew(const CredentialsVO &credentials, OnResult onResult, OnFault onFault)
{
    call("RegisterNew", XML,
         {{"FullName", credentials.name()},
          {"Email", credentials.email()},
          {"Password", credentials.password()},
          {"ChoosenTimeZone", 0},
          {"Countrycode", 0},
          {"Regioncode", 0},
          {"LastIp", ip()}},
         onResult, onFault);
}

void KamroService::forgot(const QString &email, OnResult onResult, OnFault onFault)
{
    call("Forgot", NUMBER, {{"UEmail", email}}, onResult, onFault);
}

void KamroService::editPersonal(const QString &fullName, OnResult onResult, OnFault onFault)
{
    call("EditPersonal", STRING, {{"KamroClientkey", clientKey()}, {"Fullname", fullName}, {"UrlLink", ""}},
         onResult, onFault);
}

void KamroService::savePushToken(OnResult onResult, OnFault onFault)
{
    // The token is read when the call is made, so it has to be in `AppConst` before then.
    call("setPushTokenNew", UNREAD,
         {{"KamroClientkey", clientKey()},
          {"OSKind", runtimeVersion()},
          {"Token", AppConst::instance().PUSH_TOKEN},
          {"MacAdress", AppConst::instance().UDID},
          {"DeviceDetails", AppConst::instance().MODEL}},
         onResult, onFault);
}

void KamroService::logToServer(const QString &text, OnResult onResult, OnFault onFault)
{
    // `defaultErrorHandler` tells this operation from the others by the same constant, so the name
    // must not be written out here.
    call(LOG_OPERATION, UNREAD, {{"KamroClientkey", clientKey()}, {"errStr", text}}, onResult, onFault);
}
