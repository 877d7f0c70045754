/*
 * Builds two-coloured JPEGs in memory and writes files into the fake storage's directory.
 */
#include "support/app/Pictures.h"

#include "support/FakeDevice.h"

#include <QPainter>

namespace pictures {

QByteArray jpeg(QSize size, int orientation)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // The temporary painter is gone at the end of the statement, before the picture is saved. At
    // 80 by 40, blue covers columns 0 to 39.
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);

    QBuffer buffer;
    picture.save(&buffer, "JPEG");
    if (orientation == 0)
        return buffer.data();

    const QByteArray block =
        QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00")
        + char(orientation) + QByteArray(6, 0);
    // Offset 2 lies right behind the two-byte marker that opens every JPEG.
    return buffer.buffer().insert(2, block);
}

QString file(const QString &name, const QByteArray &bytes)
{
    QFile file(fake<FakeFileSystem>().storage->directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

} // namespace pictures
