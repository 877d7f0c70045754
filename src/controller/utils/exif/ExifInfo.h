#pragma once

#include "controller/utils/exif/IFD.h"

// The EXIF block of a JPEG picture, as Exif 2.2 defines it. It holds nothing when the bytes have none.
struct ExifInfo
{
    // Throws ExifEndOfData when anything in the block reaches past the picture's end.
    explicit ExifInfo(const QByteArray &picture);

    std::optional<TIFFHeader> tiffHeader;
    std::optional<IFDSet> ifds;
    std::optional<QByteArray> thumbnailData;
};
