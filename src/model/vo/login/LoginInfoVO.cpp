/*
 * Loads, migrates and saves the sign-in record, which is split between a plain JSON property and
 * the encrypted store. getFromLocal() reads the plain half and has settleSecrets() add the
 * encrypted one, or builds the record from separate older properties when it is absent. persist()
 * does the reverse split, and both load paths call it when secrets have to move. The encrypted
 * items carry the client id they were saved for, which ties the two halves together.
 */
#include "model/vo/login/LoginInfoVO.h"

#include "model/model/ApplicationModel.h"
#include "model/vo/UserVO.h"
#include "platform/IEncryptedStore.h"

using kit::TransformerUtil;
using platform::IEncryptedStore;

namespace {

// These names are keys of data already stored on devices. With another record name, getFromLocal()
// would no longer find the record and would turn to the older keys.
const QString RECORD = "kamroUserInfo";
const QString PASSWORD_ITEM = "userInfoPassword";
const QString ACCESS_TOKEN_ITEM = "userInfoAccessToken";
const QString CLIENT_KEY_ITEM = "userInfoClientKey";
// The client id that the encrypted items were stored for.
const QString OWNER_ITEM = "userInfoClientId";

PersistenceManager &store()
{
    return ApplicationModel::instance().persistenceManager();
}

// Only reads: migrate() does the clearing and saving afterwards.
std::shared_ptr<LoginInfoVO> fromOlderKeys()
{
    const auto text = [](const QString &key) { return store().getProperty(key).toString(); };

    auto record = std::make_shared<LoginInfoVO>();
    record->setKamroClientId(text("kamroClientId"));
    record->setKamroSpecialKey(text("kamroSpecialKey"));
    record->setKamroFirstName(text("kamroFirstName"));
    record->setKamroFullName(text("kamroFullName"));
    record->setKamroAvatar(text("kamroAvatar"));

    CredentialsVO &credentials = *record->credentials();
    TransformerUtil::populateItem(credentials, store().getProperty("accessToken").toObject());
    // Taken only as a pair. With "login" set but "pass" empty, the e-mail stays whatever the
    // "accessToken" object supplied.
    if (!text("login").isEmpty() && !text("pass").isEmpty()) {
        credentials.setEmail(text("login"));
        credentials.setPassword(text("pass"));
    }

    if (store().getProperty("isGoogle").toBool())
        credentials.setCredentialsType(CredentialType::GOOGLE);
    else if (store().getProperty("isFacebook").toBool())
        credentials.setCredentialsType(CredentialType::FACEBOOK);
    else
        credentials.setCredentialsType(CredentialType::DEFAULT);
    return record;
}

std::shared_ptr<LoginInfoVO> migrate()
{
    // The older values must be read before the loop blanks them. The save at the end of persist()
    // follows both the blanking and the new record.
    const auto record = fromOlderKeys();
    for (const char *secret : {"pass", "accessToken", "kamroSpecialKey"})
        store().setProperty(secret, {});
    record->persist();
    return record;
}

// Fills in the secrets that the plain record lacks, and moves out those that it should not hold.
void settleSecrets(LoginInfoVO &record)
{
    const IEncryptedStore &secrets = IEncryptedStore::instance();
    CredentialsVO &credentials = *record.credentials();
    // Both flags are taken before anything is filled in. Read later, they would also be true for
    // secrets that just came from the encrypted store, and cause a needless rewrite.
    const bool holdsCredentials = !credentials.password().isEmpty() || !credentials.accessToken().isEmpty();
    const bool holdsKey = !record.kamroSpecialKey().isEmpty();

    // A keyring that was out of reach at a log-out or a sign-in still holds an earlier user's items.
    const QString owner = secrets.item(OWNER_ITEM);
    // With items stored for client "7" and a record for "9", or one emptied by a log-out, nothing
    // is filled in. An empty owner does not bar the items.
    if (owner.isEmpty() || owner == record.kamroClientId()) {
        if (!holdsCredentials) {
            credentials.setPassword(secrets.item(PASSWORD_ITEM));
            credentials.setAccessToken(secrets.item(ACCESS_TOKEN_ITEM));
        }
        if (!holdsKey)
            record.setKamroSpecialKey(secrets.item(CLIENT_KEY_ITEM));
    }

    // A key alone is worth a rewrite only if the encrypted store lasts; otherwise persist() would
    // leave it in the plain record anyway.
    if (holdsCredentials || (holdsKey && secrets.isPersistent()))
        record.persist();
}

} // namespace

std::shared_ptr<LoginInfoVO> LoginInfoVO::getFromLocal()
{
    // When loading fails, the caller gets an empty record, and nothing is migrated or written.
    if (!store().load())
        return std::make_shared<LoginInfoVO>();

    auto record = TransformerUtil::create<LoginInfoVO>(store().getProperty(RECORD));
    if (record) {
        if (!record->credentials())
            record->setCredentials(std::make_shared<CredentialsVO>());
        settleSecrets(*record);
    } else {
        record = migrate();
    }
    ApplicationModel::getAndUpdateSavedUser(record->userVO());
    return record;
}

void LoginInfoVO::persist() const
{
    IEncryptedStore &secrets = IEncryptedStore::instance();
    // The blanking below is for this copy alone, which needs credentials of its own: were they
    // shared with this object, the session would lose its password and token.
    const auto plain = clone(*this);

    secrets.setItem(OWNER_ITEM, m_kamroClientId.toUtf8());
    secrets.setItem(PASSWORD_ITEM, m_credentials->password().toUtf8());
    secrets.setItem(ACCESS_TOKEN_ITEM, m_credentials->accessToken().toUtf8());
    secrets.setItem(CLIENT_KEY_ITEM, m_kamroSpecialKey.toUtf8());
    plain->credentials()->setPassword({});
    plain->credentials()->setAccessToken({});
    // Without a keyring the key stays in the owner-only record, or the user would sign in at every start.
    if (secrets.isPersistent())
        plain->setKamroSpecialKey({});

    store().setProperty(RECORD, TransformerUtil::toJson(*plain));
    store().save();
}

std::shared_ptr<UserVO> LoginInfoVO::userVO() const
{
    auto user = std::make_shared<UserVO>();
    user->setId(m_kamroClientId);
    user->setName(m_kamroFullName);
    user->setAvatar(m_kamroAvatar);
    return user;
}

// toBool() gives false for an absent or non-boolean value, so a reply is decided by the second
// test.
bool LoginInfoVO::getRefreshNotificationTokenFromSource(const QJsonObject &source) const
{
    // The first is the stored record's form, the second the reply's.
    return source["refreshNotificationToken"].toBool() || kit::toText(source["RedoToken"]) == "1";
}

#include "moc_LoginInfoVO.cpp"
