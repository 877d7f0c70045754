/*
 * Finds the EXIF block in a JPEG's first bytes and reads its directories and embedded thumbnail.
 * Data flows from findExifBlock() to a TIFFHeader, through which readIFDs() reads the primary
 * directory and then those it points to. A picture without a block leaves the fields empty, while
 * a damaged one throws out of the constructor.
 */
#include "controller/utils/exif/ExifInfo.h"

namespace {

// Counted from behind the marker, so it includes the segment's two length bytes.
constexpr qint64 JFIF_SEGMENT_SIZE = 16;

// Where the TIFF header starts. The block must be the picture's first segment, or follow a plain JFIF one.
std::optional<qint64> findExifBlock(const QByteArray &picture)
{
    qint64 position = 0;
    // Moves on only after a full match, so after a mismatch the next marker is tried at the same
    // place. Bytes that run out before the answer is known throw.
    const auto skip = [&](QByteArrayView marker) {
        for (qint64 index = 0; index < marker.size(); ++index) {
            if (position + index >= picture.size())
                throw ExifEndOfData();
            if (picture[position + index] != marker[index])
                return false;
        }
        position += marker.size();
        return true;
    };

    if (!skip("\xFF\xD8"))
        return std::nullopt;
    if (skip("\xFF\xE0"))
        position += JFIF_SEGMENT_SIZE;
    if (!skip("\xFF\xE1"))
        return std::nullopt;
    position += 2; // the segment's length
    // The size is given because the text holds zero bytes, at which a view made from the literal
    // alone would end. The position is now that of the TIFF header.
    return skip({"Exif\0\0", 6}) ? std::optional(position) : std::nullopt;
}

// An offset or a length, which a hostile file may give in any type.
qint64 takeExtent(IFD &ifd, const QString &name)
{
    bool isNumber = false;
    // Taking the value keeps these structural offsets out of the named values that callers see
    // later.
    const double extent = ifd.takeValue(name).toDouble(&isNumber);
    // Written as a negation so that NaN is refused too. The upper bound keeps the conversion to
    // qint64 defined.
    if (!isNumber || !(extent >= 0 && extent <= std::numeric_limits<quint32>::max()))
        throw ExifEndOfData();
    return qint64(extent);
}

std::optional<IFD> follow(const TIFFHeader &tiff, IFD &ifd, const QString &pointer, const QString &key)
{
    // A pointer of 0 counts as an empty value and so is not found here.
    if (!ifd.hasValue(pointer))
        return std::nullopt;
    return IFD(tiff, takeExtent(ifd, pointer), *Tags::getSet(key));
}

IFDSet readIFDs(const TIFFHeader &tiff)
{
    IFDSet set{.primary = IFD(tiff, TIFFHeader::SIZE, *Tags::getSet("primary"))};
    // The four bytes behind the last entry hold the next directory's offset, or 0 for none. The
    // link is followed once, so directories that point at each other cannot cause an endless loop.
    if (const quint32 next = tiff.uint32(set.primary.end()))
        set.thumbnail.emplace(tiff, next, *Tags::getSet("thumbnail"));
    set.exif = follow(tiff, set.primary, "ExifIFDPointer", "exif");
    set.gps = follow(tiff, set.primary, "GPSInfoIFDPointer", "gps");
    // This pointer stands in the exif directory, which therefore has to be read first.
    if (set.exif)
        set.interoperability = follow(tiff, *set.exif, "InteroperabilityIFDPointer", "interoperability");
    return set;
}

std::optional<QByteArray> readThumbnail(const TIFFHeader &tiff, IFD &ifd)
{
    const QString start = "JPEGInterchangeFormat";
    const QString length = "JPEGInterchangeFormatLength";
    if (!ifd.hasValue(start) || !ifd.hasValue(length))
        return std::nullopt;
    // A copy of the bytes, so the thumbnail does not depend on the picture's buffer.
    return tiff.bytes(takeExtent(ifd, start), takeExtent(ifd, length)).toByteArray();
}

} // namespace

ExifInfo::ExifInfo(const QByteArray &picture)
{
    const std::optional<qint64> position = findExifBlock(picture);
    if (!position)
        return;

    tiffHeader.emplace(picture, *position);
    ifds = readIFDs(*tiffHeader);
    if (ifds->thumbnail)
        thumbnailData = readThumbnail(*tiffHeader, *ifds->thumbnail);
}
