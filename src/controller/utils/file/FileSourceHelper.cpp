/*
 * Looks up a media kind in a fixed table and answers with its icon's address, so that kinds of one
 * family show one picture.
 */
#include "controller/utils/file/FileSourceHelper.h"

#include "assets/FilesAssets.h"
#include "model/consts/enums/MediaKind.h"

QString FileSourceHelper::sourceOf(int mediaKind)
{
    // Built once, on the first call, and only read after that. A new kind without a row here is
    // treated like a picture and has no icon.
    static const QHash<int, QString> FILE_MULTI_DPI_SOURCE{
        {MediaKind::PDF, FilesAssets::PDF_ICON},
        {MediaKind::PDF2, FilesAssets::PDF_ICON},
        {MediaKind::PPT, FilesAssets::PPT_ICON},
        {MediaKind::PPT2, FilesAssets::PPT_ICON},
        {MediaKind::XLS, FilesAssets::XLS_ICON},
        {MediaKind::XLS2, FilesAssets::XLS_ICON},
        {MediaKind::DOC, FilesAssets::DOC_ICON},
        {MediaKind::DOC2, FilesAssets::DOC_ICON},
        {MediaKind::VIDEO, FilesAssets::MP4_ICON},
        {MediaKind::PREVIEW_VIDEO, FilesAssets::MP4_ICON},
        {MediaKind::LINK, FilesAssets::LINK_ICON},
        {MediaKind::POLL, FilesAssets::POLL_ICON},
        {MediaKind::POLL_TASK, FilesAssets::TODO_ICON},
        {MediaKind::GOOOGLE_LINK, FilesAssets::GOOGLE_DRIVE_ICON},
    };
    // A missing key gives a default QString, which is empty.
    return FILE_MULTI_DPI_SOURCE.value(mediaKind);
}

#include "moc_FileSourceHelper.cpp"
