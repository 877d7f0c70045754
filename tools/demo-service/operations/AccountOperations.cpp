/*
 * Signs users in and changes what belongs to an account. Password, social grant and registration
 * all end in signedIn(), whose XML hands out the id and the key by which Call::user() recognises
 * later requests. Their failures come as the same kind of XML instead of a Refusal. The operations
 * for signed-in users start from call.user(), which refuses an unknown caller.
 */
#include "demo-service/operations/Operations.h"

#include <QXmlStreamWriter>

namespace demo {

namespace {

// Writes the members in the order given and escapes their values, so a name with "&" in it
// survives.
Response signInReply(std::initializer_list<std::pair<QString, QString>> members)
{
    Response response{.contentType = "application/xml; charset=utf-8"};
    QXmlStreamWriter xml(&response.body);
    xml.writeStartDocument();
    xml.writeStartElement("Login");
    for (const auto &[name, value] : members)
        xml.writeTextElement(name, value);
    // Closes the open Login element as well.
    xml.writeEndDocument();
    return response;
}

// The HTTP status stays 200. Only the status element, which is "ok" after a success, tells the two
// replies apart.
Response turnedAway(const QString &reason)
{
    return signInReply({{"status", reason}});
}

Response signedIn(World &world, const Account &account)
{
    const QString picture = world.db.value("SELECT picture FROM users WHERE id = ?", {account.id}).toString();
    // RedoToken is "1" as long as no device is on record for the account.
    const bool hasDevice = world.db.exists("SELECT 1 FROM devices WHERE user = ?", {account.id});
    return signInReply({{"status", "ok"},
                        {"KamroClientId", QString::number(account.id)},
                        {"KamroSpecialKey", account.key},
                        {"KamroFirstName", account.name.section(' ', 0, 0)},
                        {"KamroFullName", account.name},
                        {"MainPic", world.avatarUrl(account.uniqueKey, picture)},
                        {"RedoToken", hasDevice ? "0" : "1"}});
}

Response signIn(const Call &call)
{
    const auto account = call.world.account("email = ?", {call.text("UEmail").trimmed()});
    // One reply covers an unknown address and a wrong password, so it does not tell which of them
    // it was. The account is tested first because hasPassword() needs one.
    if (!account || !call.world.hasPassword(*account, call.text("Pass")))
        return turnedAway("Wrong e-mail or password.");
    return signedIn(call.world, *account);
}

// Who signs in follows from the token alone; the name and address sent with it prove nothing.
Response signInSocially(const Call &call)
{
    // "Password" carries the provider here, and whatever is not "F" counts as Google. The query
    // compares it too, so a token counts only for the provider it was granted by.
    const QString provider = call.text("Password") == "F" ? "facebook" : "google";
    QSqlQuery grant = call.world.db.run("SELECT name, email FROM grants WHERE token = ? AND provider = ?",
                                        {call.text("accessTokens"), provider});
    if (!grant.next())
        return turnedAway("The sign-in has expired. Please try again.");

    const QString email = grant.value("email").toString();
    const auto known = call.world.account("email = ?", {email});
    // An address without an account gets one on the spot, and no password is set for it here.
    return signedIn(call.world,
                    known ? *known : call.world.addAccount(grant.value("name").toString(), email));
}

Response registerAccount(const Call &call)
{
    const QString name = call.text("FullName").trimmed();
    const QString email = call.text("Email").trimmed();
    // Everything is checked before the account is added, so a rejected registration leaves nothing
    // behind. The password is taken untrimmed, spaces included.
    if (name.isEmpty() || !email.contains('@') || call.text("Password").isEmpty())
        return turnedAway("Please give a name, an e-mail address and a password.");
    if (call.world.account("email = ?", {email}))
        return turnedAway("This e-mail address is already registered.");

    const Account account = call.world.addAccount(name, email);
    call.world.setPassword(account, call.text("Password"));
    return signedIn(call.world, account);
}

// Sends nothing: a known address is only logged. The reply is 1 if there is such an account and 0
// if not.
Response remindPassword(const Call &call)
{
    const auto account = call.world.account("email = ?", {call.text("UEmail").trimmed()});
    if (account)
        qCInfo(lcService) << "A password reminder would go to" << account->email;
    return Response::of(account ? 1 : 0);
}

Response rename(const Call &call)
{
    const Account &user = call.user();
    const QString name = call.text("Fullname").trimmed();
    if (name.isEmpty())
        throw Refusal{400, "A name cannot be empty."};
    call.world.db.run("UPDATE users SET name = ? WHERE id = ?", {name, user.id});
    // Spaces that have this user as partner and still bear the old name follow along. When "Ann"
    // becomes "Anna", a space called "Ann" is renamed and one called "Lunch" is not. This relies
    // on user.name still being the old name, as Call keeps the account as it was first read.
    call.world.db.run("UPDATE spaces SET name = ? WHERE partner = ? AND name = ?",
                      {name, user.id, user.name});
    return Response::of(1);
}

Response setPushToken(const Call &call)
{
    call.world.push.assign(call.text("Token"), call.user().id);
    return Response::of(QJsonArray());
}

Response logError(const Call &call)
{
    // Looking up the user first refuses a report from an unknown caller before anything is logged.
    const QString email = call.user().email;
    qCInfo(lcService) << "The client of" << email << "reports" << call.text("errStr");
    return Response::of(QJsonArray());
}

} // namespace

Operations accountOperations()
{
    return {
        {"Newer_CheckUserNew", signIn}, {"RegisterGoogle", signInSocially}, {"RegisterNew", registerAccount},
        {"Forgot", remindPassword},     {"EditPersonal", rename},           {"setPushTokenNew", setPushToken},
        {"LogErrors", logError},
    };
}

} // namespace demo
