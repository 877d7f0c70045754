/*
 * Launches the device's picker for one source and turns the item it returns into a file, a
 * rotation and, for a picture, a preview on the upload record. An item with a file is used where
 * it lies, while a stream is first written to a temporary file. The picker and the preview loader
 * answer through handlers, so the record may have changed hands meanwhile, and both answers are
 * checked for that before they are used.
 */
#include "controller/command/fileSelect/BaseMediaSelectCommand.h"

#include "controller/command/interfaces/UploadObjects.h"
#include "controller/utils/exif/ExifUtils.h"
#include "controller/utils/file/BitmapDataLoader.h"
#include "controller/utils/file/TemporaryMedia.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/UploadingFileVO.h"

namespace {

// 1 << 20 is 1,048,576 bytes, so a long video is copied piece by piece and never held in memory
// whole.
constexpr qint64 CHUNK_SIZE = 1 << 20;

// Fails on a read that brings nothing before the end and on a short write. A source that is
// already at its end succeeds with nothing written.
bool copy(QIODevice &from, QIODevice &to)
{
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(CHUNK_SIZE);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

// None for a picture that is cut off inside its EXIF block.
std::optional<int> getContentRotation(const QByteArray &picture)
{
    try {
        return ExifUtils::getEyeOrientedAngle(ExifInfo(picture).ifds);
    } catch (const ExifEndOfData &) {
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<IContentSelectObject> BaseMediaSelectCommand::contentSelectObject() const
{
    return data().object<IContentSelectObject>();
}

void BaseMediaSelectCommand::execute()
{
    m_record = contentSelectObject()->uploadingFileVO();
    if (!m_record)
        return onFault();

    // Cleared before the picker is launched, so nothing of an earlier pick remains if the user
    // cancels.
    m_record->reset();
    m_record->setContentType(isVideo() ? ContentType::VIDEO : ContentType::IMAGE);
    m_record->setTempDirectoriesList({});

    platform::IMediaPicker &picker = platform::IMediaPicker::instance();
    if (!picker.isSupported(m_source)) {
        const bool isGallery = m_source == Source::Gallery;
        return fail(localeText(isGallery ? "imageBrowsingDoesNotSupported" : "cameraDoesNotSupported"));
    }
    picker.launch(m_source, {.picked = handler([this](const auto &item) { onMediaSelect(item); }),
                             .cancelled = handler([this] { onFault(); }),
                             .failed = handler([this] { fail(); })});
}

bool BaseMediaSelectCommand::preFault(const kit::Result &)
{
    // m_record is null when there was no record, or when loadPreview() let it go because a later
    // pick owns it; that pick's file must stay.
    if (m_record)
        m_record->setFile({});
    return true;
}

void BaseMediaSelectCommand::onMediaSelect(const platform::MediaItem &item)
{
    // The data may have been given another record while the picker was open. The item is then
    // dropped without a message.
    if (contentSelectObject()->uploadingFileVO() != m_record) {
        onFault();
    } else if (!item.file.isEmpty()) {
        m_record->setFile(item.file);
        m_record->setRotation(0);
        loadPreview(std::nullopt);
    } else if (item.stream) {
        readMediaData(*item.stream);
    } else {
        fail(localeText("Command.faultAlert"));
    }
}

void BaseMediaSelectCommand::readMediaData(QIODevice &stream)
{
    // A video keeps this 0. For a picture writePicture replaces it with the angle read, or with
    // nothing if the EXIF block is cut off.
    std::optional<int> rotation = 0;
    const auto writeVideo = [&](QIODevice &file) { return copy(stream, file); };
    const auto writePicture = [&](QIODevice &file) {
        const QByteArray picture = stream.readAll();
        rotation = getContentRotation(picture);
        // Tests whether an angle was read, not whether it differs from zero, so an upright picture
        // with angle 0 passes.
        return rotation && stream.atEnd() && file.write(picture) == picture.size();
    };
    const auto media = isVideo() ? TemporaryMedia::create("VID", ".mp4", writeVideo)
                                 : TemporaryMedia::create("IMG", ".jpg", writePicture);
    // The dereference of rotation below relies on this exit: a picture without a readable angle
    // makes its writer return false, and create() must then give no media.
    if (!media)
        return fail(localeText("Command.faultAlert"));

    m_record->setTempDirectoriesList({media->directory});
    m_record->setFile(media->file);
    m_record->setRotation(*rotation);
    loadPreview(rotation);
}

void BaseMediaSelectCommand::loadPreview(std::optional<int> rotation)
{
    if (isVideo())
        return onComplete(data());

    // The file name is kept with the request to recognise a stale preview. If a.jpg was asked for
    // and a later pick has set b.jpg, the preview of a.jpg ends this command and b.jpg stays in
    // the record.
    BitmapDataLoader::loadBitmapData(m_record->file(), rotation, ApplicationModel::instance().session(),
                                     handler([this, file = m_record->file()](const QImage &preview) {
                                         // A later pick may have taken the record over, and is left alone.
                                         if (m_record->file() != file)
                                             m_record.reset();
                                         onPreviewLoaded(preview);
                                     }));
}

void BaseMediaSelectCommand::onPreviewLoaded(const QImage &preview)
{
    if (!m_record)
        return onFault();
    // A file that cannot be shown as an image fails here, and preFault() then takes it out of the
    // record.
    if (preview.isNull())
        return fail(localeText("Command.fail.imageFail"));

    m_record->setBitmapData(preview);
    onComplete(data());
}
