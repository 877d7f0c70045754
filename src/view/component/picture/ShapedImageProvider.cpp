/*
 * Fetches the picture behind an address and hands it to a response, which cuts it to shape when
 * asked for the texture. Files, data addresses and pictures of a synchronous provider are read
 * before the response is made; the response of an asynchronous provider is wrapped and waited for.
 * A picture that cannot be had stays null, which the response reports as a failure.
 */
#include "view/component/picture/ShapedImageProvider.h"

#include "view/ContentImageProvider.h"
#include "view/component/picture/PictureShape.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQmlFile>
#include <QThread>

namespace {

// Lives on the engine's loading thread, which is also where the engine asks for the result.
class ShapedResponse : public QQuickImageResponse
{
public:
    ShapedResponse(const PictureShape &shape, QImage picture)
        : m_shape(shape)
        , m_picture(std::move(picture))
    {
        // Queued, because the engine can connect to the signal only once it has been given the
        // response.
        QMetaObject::invokeMethod(this, &ShapedResponse::finished, Qt::QueuedConnection);
    }

    ShapedResponse(const PictureShape &shape, QQuickImageResponse *source)
        : m_shape(shape)
        , m_source(source)
    {
        // As a child, the source goes with this response, also when the loading thread ends before
        // the source is done.
        source->setParent(this);
        connect(thread(), &QThread::finished, this, &ShapedResponse::deleteLater);
        connect(source, &QQuickImageResponse::finished, this, &ShapedResponse::takePicture);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_shape.cut(m_picture));
    }

    QString errorString() const override { return m_picture.isNull() ? ContentImageProvider::FAILURE : ""; }

    void cancel() override
    {
        if (m_source)
            m_source->cancel();
    }

private:
    void takePicture()
    {
        // Without a factory the picture stays null, and errorString() tells of it.
        if (const std::unique_ptr<QQuickTextureFactory> factory{m_source->textureFactory()})
            m_picture = factory->image();
        emit finished();
    }

    PictureShape m_shape;
    QImage m_picture;
    QQuickImageResponse *m_source = nullptr;
};

QImage readLocal(const QUrl &address)
{
    if (address.scheme() == "data")
        return QImage::fromData(QByteArray::fromBase64(address.path().section(',', 1).toLatin1()));

    // For no file at all, the reader would try the name with each format's suffix, and so load every decoder.
    const QString file = QQmlFile::urlToLocalFileOrQrc(address);
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    // Turns the picture as its metadata says, as photos are often stored sideways.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

ShapedImageProvider::ShapedImageProvider(const QQmlEngine &engine)
    : m_engine(engine)
{}

QQuickImageResponse *ShapedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // The radius comes as a share: 0.5 at a width of 80 gives 40 pixels.
    const PictureShape shape{.box = requestedSize,
                             .isCropped = id.startsWith("crop"),
                             .radius = id.section('/', 1, 1).toDouble() * requestedSize.width()};
    // Takes everything from the third part on, so that slashes within the address survive.
    const QUrl address(QUrl::fromPercentEncoding(id.section('/', 2).toUtf8()));
    if (address.scheme() != "image")
        return new ShapedResponse(shape, readLocal(address));

    const QString sourceId = address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    QQmlImageProviderBase *provider = m_engine.imageProvider(address.host());
    if (auto *slow = dynamic_cast<QQuickAsyncImageProvider *>(provider))
        return new ShapedResponse(shape, slow->requestImageResponse(sourceId, requestedSize));

    QSize size;
    auto *quick = dynamic_cast<QQuickImageProvider *>(provider);
    // No size is asked for, as cut() does the scaling. An unknown provider fails both casts and
    // ends as a null picture.
    return new ShapedResponse(shape, quick ? quick->requestImage(sourceId, &size, {}) : QImage());
}
