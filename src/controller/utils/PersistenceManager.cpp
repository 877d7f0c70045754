/*
 * Reads the named store into m_content once, works on that copy, and writes it back whole in
 * save().
 */
#include "controller/utils/PersistenceManager.h"

#include "platform/ILocalStore.h"

bool PersistenceManager::load()
{
    // A failed read leaves m_content empty, so the next call tries again.
    if (!m_content)
        m_content = platform::ILocalStore::instance().read(m_name);
    return m_content.has_value();
}

QJsonValue PersistenceManager::getProperty(const QString &key)
{
    return load() && m_content->contains(key) ? m_content->value(key) : QJsonValue();
}

void PersistenceManager::setProperty(const QString &key, const QJsonValue &value)
{
    if (!load())
        return;
    if (value.isNull())
        m_content->remove(key);
    else
        m_content->insert(key, value);
}

void PersistenceManager::clear()
{
    // Leaves an empty but open store; the stored data changes at save().
    if (load())
        m_content.emplace();
}

bool PersistenceManager::save()
{
    // Does not load: without an earlier successful load there is nothing to write, and it answers
    // false.
    return m_content && platform::ILocalStore::instance().write(m_name, *m_content);
}
