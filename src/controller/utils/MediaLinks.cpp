/*
 * Builds each address from a link pattern, the author's key, the lecture id and a file name.
 */
#include "controller/utils/MediaLinks.h"

#include "controller/utils/appUtil/LaunchParams.h"
#include "model/consts/Constants.h"
#include "model/consts/enums/MessageType.h"

namespace {

QString link(const MediaLinks &media, const QString &pattern, const QString &name)
{
    // Tests the media's own file name, not `name`: the still name made from an empty one is
    // ".jpg", which is not empty.
    return media.fileName.isEmpty()
               ? QString()
               : LaunchParams::contentLink(pattern, {media.authorKey, media.lectureId, name});
}

} // namespace

QString MediaLinks::file() const
{
    return link(*this, Constants::BIG_IMAGE_LINK_PATTERN, fileName);
}

QString MediaLinks::smallPicture() const
{
    return link(*this, Constants::SMALL_IMAGE_LINK_PATTERN, fileName);
}

QString MediaLinks::videoStill() const
{
    // The name is cut at its first dot: "trip.mp4" gives "trip.jpg".
    return link(*this, Constants::BIG_IMAGE_LINK_PATTERN, stillName(fileName));
}

QString MediaLinks::preview(const QString &type) const
{
    // Types outside this list have no preview, even when there is a file.
    if (!MessageType::GRAPHICAL_PREVIEW_CONTENT_TYPES.contains(type))
        return {};
    return type == MessageType::VIDEO ? videoStill() : smallPicture();
}
