/*
 * Shows a picture with a drawing over it and saves the two as one PNG for upload. load() drops the
 * old strokes and picture before it requests the new one, fit() sizes the drawing area to the
 * picture, and render() merges both at screen resolution. save() renders, clears the strokes and
 * then hands the file over.
 */
#include "controller/helper/drawing/ImagePreviewHelper.h"

#include "controller/command/interfaces/UploadObjects.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/file/BitmapDataLoader.h"
#include "controller/utils/file/TemporaryMedia.h"
#include "kit/contentCache/MobileContentCache.h"
#include "model/model/LocaleModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "platform/IRuntime.h"

#include <QPainter>

namespace {

constexpr double BASE_DPI = 160;

} // namespace

void ImagePreviewHelper::save(BaseViewStateVO *uploadContentStateVO)
{
    const auto media = TemporaryMedia::create(
        "SAVED_BD_", ".png", [this](QIODevice &file) { return render().save(&file, "PNG"); });
    if (!media)
        return PopupUtil::showToast(localeText("Command.fail.imageFail"));

    // Clearing has to wait until render() has painted the strokes; after a failure they are kept.
    m_drawing.clear();
    // The object must implement IDrawingUploadObject, or the reference cast throws std::bad_cast.
    dynamic_cast<IDrawingUploadObject &>(*uploadContentStateVO)
        .uploadDrawnImage(media->file, media->directory);

    WallModel &wall = WallModel::instance();
    if (wall.cardsListViewVO()->selectedWallMessage()) {
        wall.cardsDetailViewVO()->loadComments();
        wall.setImagePreviewVO(nullptr);
    }
}

void ImagePreviewHelper::load()
{
    m_drawing.clear();
    setPicture({});
    setHasFailed(false);

    // Replacing the object destroys the one passed with the previous request, also when the new
    // link is empty.
    m_request = std::make_unique<QObject>();
    if (m_link.isEmpty())
        return;
    kit::MobileContentCache::instance().load(m_link, BitmapDataLoader::previewSize(), m_request.get(),
                                             [this](const QImage &picture) {
                                                 setPicture(picture);
                                                 setHasFailed(picture.isNull());
                                             });
}

void ImagePreviewHelper::fit()
{
    const QSizeF source = m_picture.size();
    // A 400 by 200 picture in a 300 by 300 area gives a drawing of 300 by 150.
    m_drawing.setSize(ready() ? source.scaled(m_areaSize, Qt::KeepAspectRatio) : QSizeF(0, 0));
}

// At the size on the screen, in its pixels. Null while there is no such size.
QImage ImagePreviewHelper::render() const
{
    const double density = platform::capabilities().screenDpi / BASE_DPI;
    const QSizeF size = m_drawing.size() * density;
    if (!ready() || size.width() < 1 || size.height() < 1)
        return {};

    QImage result = m_picture.scaled(int(size.width()), int(size.height()), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    // QPainter cannot paint on some formats, such as indexed ones.
    result.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // Strokes are stored in drawing units: at 320 dpi the density is 2, so a 300 by 150 drawing
    // fills 600 by 300 pixels and its 4-wide pen covers 8.
    painter.scale(density, density);
    m_drawing.paint(painter);
    painter.end();
    return result;
}

#include "moc_ImagePreviewHelper.cpp"
