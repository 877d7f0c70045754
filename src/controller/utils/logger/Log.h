#pragma once

#include "kit/Loose.h"
#include "kit/Singleton.h"

#include <QObject>
#include <QStringList>

// The last lines that the application logged. They are kept in memory only.
class Log : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString logText READ logText NOTIFY logTextChanged)
    KIT_SINGLETON(Log)

public:
    static constexpr int logLength = 100;

    // Records texts, numbers and Booleans as one line, each followed by a blank.
    template<class... Values>
    static void debug(const Values &...values)
    {
        instance().record((QString() + ... + (textOf(values) + ' ')));
    }

    const QStringList &logs() const { return m_logs; }
    QString logText() const;

signals:
    void logTextChanged();

private:
    Log() = default;

    static QString textOf(const QJsonValue &value) { return value.isNull() ? "null" : kit::toText(value); }
    void record(const QString &message);

    QStringList m_logs;
};

class LogUtil
{
public:
    LogUtil() = delete;

    static void logToFile(const QString &text) { Log::debug(text); }
    // What a line holds in place of a token or a key: only whether there was one.
    static QString masked(const QString &secret) { return secret.isEmpty() ? "" : "***"; }
};
