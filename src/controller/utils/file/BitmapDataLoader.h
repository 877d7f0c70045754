#pragma once

#include <QImage>

#include <functional>
#include <optional>

class QObject;

// Makes the preview of a picture file, off the event loop and no larger than a screen needs.
class BitmapDataLoader
{
public:
    BitmapDataLoader() = delete;

    // A picture that covers this is sharp when it is fitted into the screen.
    static QSize previewSize();

    // Turns the picture by `rotation` degrees, or without one as the file itself asks. The handler gets a
    // null picture if it cannot be loaded, and is dropped with `context`.
    static void loadBitmapData(const QString &file, std::optional<int> rotation, QObject *context,
                               std::function<void(const QImage &)> handler);
};
