#pragma once

#include "platform/Timer.h"

#include <QIODevice>
#include <QPointer>
#include <QUrl>

#include <optional>

class QNetworkReply;

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;
using UrlVariables = QList<std::pair<QString, QString>>;

// "a=1&b=2", with everything escaped that a server could read as something else.
QByteArray encodeVariables(const UrlVariables &variables);
// The address, then "?" and the encoded variables when there are any.
QString withVariables(const QString &address, const UrlVariables &variables);

struct HttpRequest
{
    QUrl url;
    QByteArray method = "GET";
    QByteArray contentType;
    std::shared_ptr<QIODevice> body; // open; read once, as it is sent
    qint64 bodySize = 0;
    std::shared_ptr<QIODevice> sink; // open; takes the reply as it arrives, in place of HttpResponse::body
    // A plain read, which may follow redirects and be sent again. Any other request goes out at most once.
    bool isRepeatable = false;

    static HttpRequest get(const QString &address, const UrlVariables &variables);
    static HttpRequest post(const QUrl &url, const QByteArray &contentType, const QByteArray &body);
};

struct HttpResponse
{
    std::optional<int> status; // none when no reply came, and for a local file
    HttpHeaders headers;
    QByteArray body;
    QString error; // empty when the reply arrived whole, whatever its status; never holds the address

    bool isComplete() const { return error.isEmpty(); }
    bool isSuccess() const { return isComplete() && status.value_or(200) / 100 == 2; }
};

// Runs one HTTP request at a time. Closing or destroying it drops the request without an answer.
class HttpLoader : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpResponse &)>;

    explicit HttpLoader(QObject *parent = nullptr);
    ~HttpLoader() override;

    // How long any request may stay silent before it fails.
    static void setIdleTimeout(std::chrono::milliseconds timeout);
    // Loads with a loader of its own, which lasts until it has answered or `context` is destroyed.
    static void fetch(const HttpRequest &request, QObject *context, Handler handler = {});

    // `handler` runs once, from the event loop, and may reuse or destroy the loader.
    void load(const HttpRequest &request, Handler handler);
    void close();
    bool running() const { return !m_reply.isNull(); }
    // How many requests of all loaders are out now, awaiting their answers.
    static int underway();

signals:
    void uploadProgress(qint64 sent, qint64 total);
    void downloadProgress(qint64 received, qint64 total); // the total is -1 when unknown

private:
    void restartIdleTimer();
    bool drainIntoSink();
    void finish(const QString &error);

    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<QIODevice> m_sink;
    Handler m_handler;
    Timer m_idleTimer;
    bool m_isUnderway = false;
};

} // namespace platform
