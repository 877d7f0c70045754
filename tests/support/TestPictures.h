#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace test {

// The bytes of a picture file: red, with a blue left half.
inline QByteArray pictureBytes(QSize size, const QByteArray &format = "png")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)), size.width() / 2, qRgb(0, 0, 255));

    QBuffer file;
    QImageWriter(&file, format).write(picture);
    return file.data();
}

} // namespace test
