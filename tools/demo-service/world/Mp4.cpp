/*
 * Builds a whole MP4 file in memory, from the innermost boxes outwards, because a box starts with
 * the length of its finished content. The frames lie back to back in "mdat", right behind "ftyp",
 * and the index in "moov" comes last. So the place of the first frame is known before the index is
 * built.
 */
#include "demo-service/world/Mp4.h"

#include <QDataStream>
#include <QIODevice>

namespace demo {

namespace {

constexpr quint32 one = 0x10000; // in 16.16 fixed point

// QDataStream writes big-endian numbers by default, the byte order that MP4 needs.
QByteArray words(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const quint32 value : values)
        stream << value;
    return bytes;
}

QByteArray zeros(qsizetype count)
{
    return QByteArray(count, '\0');
}

// The length counts its own four bytes and the four of the type, so `type` must have exactly four
// characters.
QByteArray box(const char *type, const QByteArray &content)
{
    return words({quint32(content.size() + 8)}) + type + content;
}

// Describes frames that last one tick each and lie in one run from `offset`.
QByteArray sampleTable(const QByteArrayList &frames, quint32 width, quint32 height, quint32 offset)
{
    const quint32 count = frames.size();
    QByteArray sizes;
    for (const QByteArray &frame : frames)
        sizes += words({quint32(frame.size())});

    // Width and height share one word, 640 by 360 being 0x02800168, so each must stay below 65536.
    const QByteArray format = words({0, 1, 0, 0, 0, 0, width << 16 | height, 72 * one, 72 * one, 0, one})
                              + zeros(30) + words({0x0018FFFF});
    // Without an "stss" box, players take each frame for a key frame, which holds for JPEG files.
    return box("stsd", words({0, 1}) + box("jpeg", format)) + box("stts", words({0, 1, count, 1}))
           + box("stsc", words({0, 1, 1, count, 1})) + box("stsz", words({0, 0, count}) + sizes)
           + box("stco", words({0, 1, offset}));
}

} // namespace

QByteArray motionJpegMp4(const QByteArrayList &frames, QSize size, quint32 framesPerSecond)
{
    const quint32 count = frames.size();
    const quint32 width = size.width();
    const quint32 height = size.height();
    const QByteArray identity = words({one, 0, 0, 0, one, 0, 0, 0, 0x40000000});
    // The time scale is the frame rate, which makes a tick one frame: 50 frames at 25 per second
    // last 2 seconds. Film and track share this scale, so `count` serves as the duration in both.
    const QByteArray timing = words({0, 0, 0, framesPerSecond, count});

    const QByteArray fileType = box("ftyp", "isom" + zeros(4) + "isom");
    const QByteArray information = box("vmhd", words({1, 0, 0}))
                                   + box("dinf", box("dref", words({0, 1}) + box("url ", words({1}))))
                                   + box("stbl", sampleTable(frames, width, height, fileType.size() + 8));
    const QByteArray media = box("mdhd", timing + words({0x55C40000}))
                             + box("hdlr", zeros(8) + "vide" + zeros(13)) + box("minf", information);
    const QByteArray track =
        box("tkhd", words({3, 0, 0, 1, 0, count}) + zeros(16) + identity + words({width * one, height * one}))
        + box("mdia", media);
    const QByteArray header =
        box("mvhd", timing + words({one, 0x01000000, 0, 0}) + identity + zeros(24) + words({2}));
    // "ftyp" takes 20 bytes and the head of "mdat" 8, so the frames start at byte 28. Anything put
    // before them must be added to that offset.
    return fileType + box("mdat", frames.join()) + box("moov", header + box("trak", track));
}

} // namespace demo
