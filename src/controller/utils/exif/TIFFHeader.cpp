/*
 * Gives bounds-checked access to a picture's TIFF data in the file's own byte order. The number
 * reads go through bytes(), which throws instead of reading outside the picture.
 */
#include "controller/utils/exif/TIFFHeader.h"

#include <QtEndian>

namespace {

template<class T>
T read(const TIFFHeader &tiff, qint64 offset)
{
    const char *data = tiff.bytes(offset, sizeof(T)).data();
    return tiff.endian() == QSysInfo::LittleEndian ? qFromLittleEndian<T>(data) : qFromBigEndian<T>(data);
}

} // namespace

TIFFHeader::TIFFHeader(const QByteArray &picture, qint64 position)
    : m_picture(picture)
    , m_position(position)
{
    // Both bytes of the mark are equal, so it reads the same in either order and can be tested
    // before the order is known. Anything else leaves big-endian.
    if (uint16(0) == INTEL_ENDIAN)
        m_endian = QSysInfo::LittleEndian;
}

QByteArrayView TIFFHeader::bytes(qint64 offset, qint64 size) const
{
    if (offset < 0 || size < 0 || m_position + offset + size > m_picture.size())
        throw ExifEndOfData();
    // The view borrows from this header's m_picture and must not outlive it.
    return QByteArrayView(m_picture).sliced(m_position + offset, size);
}

quint16 TIFFHeader::uint16(qint64 offset) const
{
    return read<quint16>(*this, offset);
}

quint32 TIFFHeader::uint32(qint64 offset) const
{
    return read<quint32>(*this, offset);
}
