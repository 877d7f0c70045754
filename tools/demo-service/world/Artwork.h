#pragma once

#include <QByteArray>
#include <QSize>

class QImage;

namespace demo {

enum class Motif { Hills, Flowers, Portrait, Film, PlantingPlan };

// A file that the service makes itself: a picture, or for the last two motifs an MP4 and a PDF.
struct Artwork
{
    static constexpr QSize pictureSize{1200, 600};

    Motif motif;
    int variant = 0; // picks the colours and the arrangement

    QByteArray render(const QByteArray &pictureFormat = "jpeg") const;
};

QByteArray encode(const QImage &picture, const QByteArray &format);

} // namespace demo
