#pragma once

#include <QQuickAsyncImageProvider>

// Serves "image://content/" + encodeURIComponent(address) from the picture cache, for web addresses only.
// The picture covers the Image's `sourceSize`; one that cannot be loaded gives the status Image.Error.
class ContentImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr char NAME[] = "content";
    static constexpr char FAILURE[] = "The picture is not available";

    // Called on the engine's loading thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
