#pragma once

#include "platform/Context.h"

#include <QIODevice>

namespace platform {

// A picked medium: a file that is the user's own, or else data to be copied.
struct MediaItem
{
    QString file;
    std::shared_ptr<QIODevice> stream; // open, with all its data arrived; null if it could not be opened
};

// The phone's gallery and camera.
class IMediaPicker : public Service<IMediaPicker>
{
public:
    enum class Source { Gallery, PhotoCamera, VideoCamera };

    // One of the three runs, once, from the event loop.
    struct Handlers
    {
        std::function<void(const MediaItem &)> picked;
        std::function<void()> cancelled;
        std::function<void()> failed;
    };

    virtual bool isSupported(Source source) = 0;
    virtual void launch(Source source, Handlers handlers) = 0;
};

} // namespace platform
