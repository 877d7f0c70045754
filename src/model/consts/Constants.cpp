/*
 * Defines the constants that the header only declares: a table from media kind to MIME type, and
 * the help page's address.
 */
#include "model/consts/Constants.h"

#include "model/consts/enums/MediaKind.h"
#include "platform/Settings.h"

// Kinds such as LINK, AUDIO and POLL have no entry, so value() gives an empty string for them.
const QHash<int, QString> Constants::MEDIA_KIND_TO_MIME_MAP{
    {MediaKind::PREVIEW_IMAGE, "image/*"},
    {MediaKind::IMAGE, "image/*"},
    {MediaKind::PDF, "application/pdf"},
    {MediaKind::PDF2, "application/pdf"},
    {MediaKind::DOC, "application/msword"},
    {MediaKind::DOC2, "application/msword"},
    {MediaKind::XLS, "application/vnd.ms-excel"},
    {MediaKind::XLS2, "application/vnd.ms-excel"},
    {MediaKind::PPT, "application/vnd.ms-powerpoint"},
    {MediaKind::PPT2, "application/vnd.ms-powerpoint"},
    {MediaKind::VIDEO, "video/mp4"},
    {MediaKind::PREVIEW_VIDEO, "video/mp4"},
};

QString Constants::HELP_URL()
{
    // The setting must end in a slash, as none is added here.
    return platform::setting(platform::Setting::SiteUrl) + "Kamro/help.html";
}

#include "moc_Constants.cpp"
