/*
 * Sends requests through one shared network manager and answers with status, headers, body and the
 * name of an error. load() ties the reply's signals to the idle timer and, when there is a sink,
 * to drainIntoSink(). The end of the reply, too long a silence and a failed sink write all lead to
 * finish(), which gathers the response, calls close() to clear the loader and then runs the
 * handler. close() by itself drops the handler unanswered.
 */
#include "platform/HttpLoader.h"

#include "platform/UncaughtErrors.h"

#include <QBuffer>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {

namespace {

// The most that Qt holds of a reply bound for a sink, 1048576 bytes, so a large download does not
// pile up in memory.
constexpr qint64 SINK_BUFFER_SIZE = 1 << 20;

int requestsUnderway = 0;

struct Network : Service<Network>
{
    QNetworkAccessManager manager;
    std::chrono::milliseconds idleTimeout = 20s;
};

// Qt silently sends a request again when its connection closes unanswered, unless it cannot rewind the body.
class OneShotBody : public QIODevice
{
public:
    OneShotBody(std::shared_ptr<QIODevice> source, qint64 size)
        : m_source(std::move(source))
        , m_remaining(size)
    {
        // Unbuffered, or QIODevice would read ahead and m_remaining would fall before the bytes
        // were handed on.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_remaining; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Never reads past the declared size: with 10 bytes left and room for 4096, it asks the
        // source for 10. With none left, or a source that ends early, it returns -1, the end of a
        // sequential device.
        const qint64 count = m_remaining > 0 ? m_source->read(data, std::min(maxSize, m_remaining)) : 0;
        if (count <= 0)
            return -1;
        m_remaining -= count;
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::shared_ptr<QIODevice> m_source;
    qint64 m_remaining;
};

QNetworkReply *send(const HttpRequest &request)
{
    QNetworkAccessManager &manager = Network::instance().manager;
    QNetworkRequest outgoing(request.url);
    if (request.isRepeatable || request.url.isLocalFile()) {
        // Pictures and downloads share their connections with the calls that the user is waiting for.
        outgoing.setPriority(QNetworkRequest::LowPriority);
        return manager.get(outgoing);
    }

    // A redirect comes back to the caller as a 3xx status, since following it would mean sending
    // another request.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt could otherwise keep a copy of the sequential body. Without that copy it needs the
    // content length, which is set next.
    outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.bodySize);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    auto *body = new OneShotBody(request.body, request.bodySize);
    QNetworkReply *reply = manager.sendCustomRequest(outgoing, request.method, body);
    // Qt reads the body while the request runs, so it has to live as long as the reply.
    body->setParent(reply);
    return reply;
}

std::optional<int> statusOf(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? std::optional(status.toInt()) : std::nullopt;
}

// Qt's own error text is of no use here: it holds the whole address, password and all.
QString errorOf(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    // Qt reports a 404 as an error although the reply arrived whole, so that gives an empty text.
    // A missing status compares as below 400, so a refused connection keeps its name, as does a
    // connection lost in the middle of a 404, whose code lies below ContentAccessDenied.
    const bool isOnlyStatus = statusOf(reply) >= 400 && error >= QNetworkReply::ContentAccessDenied
                              && error != QNetworkReply::ProtocolFailure
                              && error != QNetworkReply::ContentReSendError;
    if (error == QNetworkReply::NoError || isOnlyStatus)
        return {};
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
}

} // namespace

QByteArray encodeVariables(const UrlVariables &variables)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : variables)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QString withVariables(const QString &address, const UrlVariables &variables)
{
    // The "?" is added without looking for one, so the address must not have a query already.
    return variables.isEmpty() ? address : address + '?' + encodeVariables(variables);
}

HttpRequest HttpRequest::get(const QString &address, const UrlVariables &variables)
{
    return {.url = QUrl(withVariables(address, variables))};
}

HttpRequest HttpRequest::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    return {
        .url = url, .method = "POST", .contentType = contentType, .body = buffer, .bodySize = body.size()};
}

HttpLoader::HttpLoader(QObject *parent)
    : QObject(parent)
{}

HttpLoader::~HttpLoader()
{
    close();
}

void HttpLoader::setIdleTimeout(std::chrono::milliseconds timeout)
{
    // A wait that has begun keeps its length; the new one counts from a loader's next restart of
    // its timer.
    Network::instance().idleTimeout = timeout;
}

void HttpLoader::fetch(const HttpRequest &request, QObject *context, Handler handler)
{
    auto *loader = new HttpLoader(context);
    loader->load(request, [loader, handler = std::move(handler)](const HttpResponse &response) {
        // Deleted first, so the handler may destroy `context`, the loader's parent. This lambda
        // survives because finish() has moved it out of the loader.
        delete loader;
        if (handler)
            handler(response);
    });
}

void HttpLoader::load(const HttpRequest &request, Handler handler)
{
    close();
    m_handler = std::move(handler);
    m_sink = request.sink;
    m_reply = send(request);
    m_isUnderway = true;
    ++requestsUnderway;

    if (m_sink) {
        m_reply->setReadBufferSize(SINK_BUFFER_SIZE);
        connect(m_reply, &QNetworkReply::readyRead, this, &HttpLoader::drainIntoSink);
    }
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpLoader::restartIdleTimer);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        restartIdleTimer();
        emit uploadProgress(sent, total);
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        restartIdleTimer();
        emit downloadProgress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        // The last bytes go to the sink before the answer. If that write fails, drainIntoSink()
        // has already answered, so finish() must not run again.
        if (!m_sink || drainIntoSink())
            finish(errorOf(*m_reply));
    });
    // Started before anything arrives, so a server that never answers also times out.
    restartIdleTimer();
}

void HttpLoader::close()
{
    m_idleTimer.stop();
    m_sink.reset();
    if (std::exchange(m_isUnderway, false))
        --requestsUnderway;
    if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
        // Disconnected before abort(), which emits finished() and would answer a request that is
        // being dropped.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        // Not deleted at once, since close() may be running inside one of the reply's own signals.
        reply->deleteLater();
    }
    // Last, since the handler may be all that keeps this loader's owner alive.
    const Handler dropped = std::exchange(m_handler, {});
}

int HttpLoader::underway()
{
    return requestsUnderway;
}

void HttpLoader::restartIdleTimer()
{
    // Each sign of progress replaces the waiting call, so only unbroken silence ends a request:
    // with 20 seconds set, a transfer of several minutes goes on while data keeps moving.
    m_idleTimer.start(Network::instance().idleTimeout, [this] { finish("TimeoutError"); });
}

bool HttpLoader::drainIntoSink()
{
    const QByteArray chunk = m_reply->isReadable() ? m_reply->readAll() : QByteArray();
    // A short write is a failure: 4096 bytes arrived and 1000 written ends the load.
    if (m_sink->write(chunk) == chunk.size())
        return true;
    finish("WriteError");
    // The handler may have destroyed this loader by now, so no member may be used from here on.
    return false;
}

void HttpLoader::finish(const QString &error)
{
    HttpResponse response{.error = error};
    if (m_reply) {
        response.status = statusOf(*m_reply);
        response.headers = m_reply->rawHeaderPairs();
        if (m_reply->isReadable())
            response.body = m_reply->readAll();
    }
    // Taken out before close(), which would drop it. The loader is idle when the handler runs, so
    // the handler may load again or destroy it.
    const Handler handler = std::exchange(m_handler, {});
    close();
    UncaughtErrors::guard([&] { handler(response); });
}

} // namespace platform

#include "moc_HttpLoader.cpp"
