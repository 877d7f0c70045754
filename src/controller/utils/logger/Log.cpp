/*
 * Stamps each message with the local time, keeps the newest lines and passes the same line on to
 * Qt's logging.
 */
#include "controller/utils/logger/Log.h"

#include "model/consts/AppConst.h"
#include "platform/IClock.h"

#include <QLoggingCategory>

// Off unless asked for, with QT_LOGGING_RULES="kamro.debug=true".
Q_LOGGING_CATEGORY(console, "kamro", QtInfoMsg)

QString Log::logText() const
{
    return m_logs.isEmpty() ? QString() : m_logs.join('\n') + '\n';
}

void Log::record(const QString &message)
{
    if (!AppConst::ALLOW_LOG)
        return;

    const QTime time = platform::IClock::instance().now().toLocalTime().time();
    // Milliseconds are not padded, so 7 ms after 09:05:03 reads "09:05:03.7". One arg() call fills
    // all three places, so a "%1" inside the message stays as it is.
    m_logs
        << QString("[DEBUG %1.%2]: %3").arg(time.toString("HH:mm:ss"), QString::number(time.msec()), message);
    if (m_logs.size() > logLength)
        m_logs.removeFirst();
    qCDebug(console).noquote() << m_logs.last();
    emit logTextChanged();
}

#include "moc_Log.cpp"
