#pragma once

#include <QImage>

namespace kit {

// Reads a bitmap picture, upright, and no larger than it must be to cover `wanted`; a side of 0 or less asks
// for nothing, and a picture is never enlarged. Null for anything else. Safe on any thread.
QImage decodePicture(const QByteArray &bytes, QSize wanted = {});
QImage decodePictureFile(const QString &path, QSize wanted = {});
// The same, but not turned.
QImage decodePictureFileAsStored(const QString &path, QSize wanted);

} // namespace kit
