#pragma once

#include <QQuickImageProvider>

// Serves the picture sets: "image://picture/<set>/<name>", with "/<aarrggbb>" added for a tint.
class PictureProvider : public QQuickImageProvider
{
public:
    // `density` picks the variant for a request that names no size.
    explicit PictureProvider(int density);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    int m_density;
};
