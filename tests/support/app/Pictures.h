#pragma once

#include <QColor>
#include <QSize>

// Pictures and files for the fake gallery and camera.
namespace pictures {

// A JPEG whose left half is blue and whose right half is yellow, with an EXIF orientation unless that is 0.
QByteArray jpeg(QSize size = {80, 40}, int orientation = 0);
// Puts a file among the user's own, outside the application's folders, and answers its path.
QString file(const QString &name = "photo.jpg", const QByteArray &bytes = jpeg());

} // namespace pictures
