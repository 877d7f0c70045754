#pragma once

#include "controller/command/BaseCommand.h"
#include "platform/IMediaPicker.h"

class IContentSelectObject;
class UploadingFileVO;

// Brings a picture or a video from the device into the upload record of its data, an IContentSelectObject,
// and completes with that data. Any other ending leaves the record without a file.
class BaseMediaSelectCommand : public BaseCommand
{
protected:
    using Source = platform::IMediaPicker::Source;

    explicit BaseMediaSelectCommand(Source source)
        : m_source(source)
    {}

    void execute() final;
    bool preFault(const kit::Result &) final;

private:
    std::shared_ptr<IContentSelectObject> contentSelectObject() const;
    bool isVideo() const { return m_source == Source::VideoCamera; }

    void onMediaSelect(const platform::MediaItem &item);
    void readMediaData(QIODevice &stream);
    void loadPreview(std::optional<int> rotation);
    void onPreviewLoaded(const QImage &preview);

    const Source m_source;
    std::shared_ptr<UploadingFileVO> m_record;
};
