#pragma once

#include <QByteArray>
#include <QSysInfo>

#include <stdexcept>

// Thrown by any read that would reach outside the picture.
class ExifEndOfData : public std::runtime_error
{
public:
    ExifEndOfData()
        : runtime_error("The picture ends inside its EXIF block.")
    {}
};

// The head of a picture's TIFF structure, through which all of it is read: offsets count from `position`.
class TIFFHeader
{
public:
    static constexpr quint16 INTEL_ENDIAN = 0x4949;
    static constexpr qint64 SIZE = 8;

    TIFFHeader(const QByteArray &picture, qint64 position);

    QSysInfo::Endian endian() const { return m_endian; }
    qint64 position() const { return m_position; }

    QByteArrayView bytes(qint64 offset, qint64 size) const;
    quint16 uint16(qint64 offset) const;
    quint32 uint32(qint64 offset) const;

private:
    QByteArray m_picture;
    qint64 m_position;
    QSysInfo::Endian m_endian = QSysInfo::BigEndian;
};
