#pragma once

#include <QJsonObject>

#include <optional>

// A named local store. It opens on first use; changes stay in memory until save().
class PersistenceManager
{
public:
    explicit PersistenceManager(const QString &name = "FXAppCache")
        : m_name(name)
    {}

    // Whether the store is open; while it is not, reads give null and changes are dropped.
    bool load();
    QJsonValue getProperty(const QString &key);
    // Null removes the key.
    void setProperty(const QString &key, const QJsonValue &value);
    void clear();
    bool save();

private:
    QString m_name;
    std::optional<QJsonObject> m_content;
};
