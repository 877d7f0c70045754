/*
 * Gives a row its author: the application's saved user where authors are shared, or else one built
 * from the row's own fields. The QML property reads a cached user, and followAuthor drops that
 * cache and signals, so that the next read looks the author up again.
 */
#include "model/vo/AuthorContentVO.h"

#include "model/model/ApplicationModel.h"

std::shared_ptr<UserVO> AuthorContentVO::user() const
{
    return sharesAuthor() ? ApplicationModel::getAndUpdateSavedUser(describeAuthor()) : describeAuthor();
}

std::shared_ptr<UserVO> AuthorContentVO::makeAuthor(double clientId, const QString &uniqueKey,
                                                    const QString &name, const QString &avatar)
{
    auto author = std::make_shared<UserVO>();
    author->setId(kit::toText(clientId));
    author->setClientUniqueKey(uniqueKey);
    author->setName(name);
    author->setAvatar(avatar);
    return author;
}

void AuthorContentVO::followAuthorKey()
{
    followAuthor();
    emit mediaChanged();
}

void AuthorContentVO::followAuthor()
{
    // With nothing cached, no signal is needed. The old user stays alive in the local variable
    // while the signal is handled.
    if (const auto previous = std::exchange(m_boundUser, nullptr))
        emit userChanged();
}

UserVO *AuthorContentVO::boundUser()
{
    if (m_boundUser)
        return m_boundUser.get();

    // This only looks the user up; a null result falls through to user() at once.
    m_boundUser = sharesAuthor() ? ApplicationModel::getSavedUser(describeAuthor()->id()) : nullptr;
    // The binding that is reading may depend on the known user's fields, so they are written only after it.
    if (m_boundUser)
        QMetaObject::invokeMethod(
            this, [this] { user(); }, Qt::QueuedConnection);
    else
        m_boundUser = user();
    return m_boundUser.get();
}

#include "moc_AuthorContentVO.cpp"
