#pragma once

#include <QQuickImageProvider>

// Scales another picture and rounds its corners, off the event loop and without a shader:
// "image://shaped/<crop or fit>/<corner radius, as a share of the requested width>/<encoded address>".
class ShapedImageProvider : public QQuickAsyncImageProvider
{
public:
    explicit ShapedImageProvider(const QQmlEngine &engine);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    const QQmlEngine &m_engine;
};
