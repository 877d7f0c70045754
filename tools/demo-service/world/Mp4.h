#pragma once

#include <QByteArrayList>
#include <QSize>

namespace demo {

// A silent film whose frames are the given JPEG files: the one kind that can be made without a video encoder.
QByteArray motionJpegMp4(const QByteArrayList &frames, QSize size, quint32 framesPerSecond);

} // namespace demo
