#pragma once

#include "kit/Singleton.h"

#include <QHash>
#include <QObject>
#include <QStringList>

// The language codes of locale files.
namespace LanguageType {
inline const QString EN_US = "en-US";
inline const QString RU_RU = "ru-RU";
inline const QString IW_IL = "iw-IL";
} // namespace LanguageType

// The texts that the user sees, by key. QML reads them through the singleton Texts.
class LocaleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY localeChange)
    KIT_QML_SINGLETON(LocaleModel)

public:
    // Adds the "key=value" lines of a locale file to the table, and skips every other line.
    void parseProperties(const QString &text);

    // Empty for a key that the table lacks.
    Q_INVOKABLE QString getString(const QString &key, const QStringList &values = {}) const;
    QString getUpperString(const QString &key, const QStringList &values = {}) const;
    QString getStringOrDefault(const QString &key, const QString &fallback,
                               const QStringList &values = {}) const;
    int getInt(const QString &key, const QStringList &values = {}) const;
    // The rest of each key that begins with the prefix.
    QStringList getKeysByPrefix(const QString &prefix) const;

    // How many files have been parsed; a binding that reads it follows the table.
    int revision() const { return m_revision; }

signals:
    void localeChange();
    // A loaded table was asked for a key that it lacks. The tests fail on it.
    void keyMissing(const QString &key) const;

private:
    LocaleModel() = default;

    QHash<QString, QString> m_table;
    int m_revision = 0;
};

inline QString localeText(const QString &key, const QStringList &values = {})
{
    return LocaleModel::instance().getString(key, values);
}
