/*
 * Builds the state objects behind a room's screens and decides what happens when the file of a
 * card or a comment is opened. Both entry points reduce their row to a type, a file name and a
 * media kind and pass these to openFile, which shows a picture, starts a download or hands over a
 * file that is already on the device. The row carries the download record and the downloaded flag
 * from one call to the next.
 */
#include "model/model/WallModel.h"

#include "controller/utils/DocumentsUtil.h"
#include "controller/utils/PopupUtil.h"
#include "kit/extension/NativeUtils.h"
#include "model/consts/Constants.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/LocaleModel.h"
#include "model/vo/comment/WallCommentVO.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/cards/FileCardStateVO.h"
#include "model/vo/viewVO/cards/ImageCardStateVO.h"
#include "model/vo/viewVO/cards/LinkCardStateVO.h"
#include "model/vo/viewVO/cards/PollCardStateVO.h"
#include "model/vo/viewVO/cards/VideoCardStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/comments/ImageCommentStateVO.h"
#include "model/vo/viewVO/comments/TextCommentStateVO.h"
#include "model/vo/viewVO/comments/VideoCommentStateVO.h"
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"
#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"
#include "model/vo/viewVO/spaces/InviteUserStateVO.h"
#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"
#include "platform/IRuntime.h"
#include "platform/ViewableFile.h"

namespace {

// Hands a downloaded file to the phone's viewer: the preview of iOS, the chooser of Android.
bool openDownloaded(const QString &fileName, const QString &path, int mediaKind)
{
    // The iOS preview is given the bare file name, while the other branch needs a full file URL
    // and a MIME type.
    if (platform::capabilities().isIos())
        return kit::NativeUtils().previewFile(fileName);
    // Full encoding keeps the address a valid URL when the path holds spaces or non-Latin letters:
    // a space becomes %20.
    return kit::NativeUtils().openWithDefaultApplications(
        QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
        Constants::MEDIA_KIND_TO_MIME_MAP.value(mediaKind), "Choose default application");
}

} // namespace

// Callers use these objects without a null check, so each constant one must be made here. The
// picture preview is left null, which stands for a closed viewer.
WallModel::WallModel()
    : m_cardsListViewVO(std::make_shared<CardsListViewVO>())
    , m_cardsDetailViewVO(std::make_shared<CardDetailStateVO>())
    , m_changeSpaceStateVO(std::make_shared<ChangeSpaceStateVO>())
    , m_inviteUserStateVO(std::make_shared<InviteUserStateVO>())
    , m_linkCardStateVO(std::make_shared<LinkCardStateVO>())
    , m_alertCardStateVO(std::make_shared<AlertCardStateVO>())
    , m_pollCardStateVO(std::make_shared<PollCardStateVO>())
    , m_imageCardStateVO(std::make_shared<ImageCardStateVO>())
    , m_videoCardStateVO(std::make_shared<VideoCardStateVO>())
    , m_fileCardStateVO(std::make_shared<FileCardStateVO>())
    , m_textCommentStateVO(std::make_shared<TextCommentStateVO>())
    , m_imageCommentStateVO(std::make_shared<ImageCommentStateVO>())
    , m_videoCommentStateVO(std::make_shared<VideoCommentStateVO>())
    , m_sendByEmailStateVO(std::make_shared<SendByEmailStateVO>())
    , m_inviteFromContactsStateVO(std::make_shared<InviteFromContactsStateVO>())
{}

void WallModel::openCardFile(WallMessageVO *card, bool allowPollChanging)
{
    if (!card)
        return;
    // The card becomes the selected one even if it has no link and openFile then does nothing.
    m_cardsListViewVO->setSelectedWallMessage(kit::shared(card));
    // Drawing over the picture is refused only for a poll whose caller did not allow it; for other
    // cards the argument makes no difference.
    openFile(*card, card->getMessageType(), allowPollChanging || !card->isPoll(), card->meadiaName(),
             kit::toInt32(kit::toNumber(card->mediaKind())));
}

// Unlike a card, a comment does not become the selected message, and its picture may be drawn over
// in every case.
void WallModel::openCommentFile(WallCommentVO *comment)
{
    if (comment)
        openFile(*comment, comment->getCommentType(), true, comment->mediaName(),
                 kit::toInt32(comment->mediaKind()));
}

void WallModel::openFile(DownloadableVO &item, const QString &type, bool allowChanging,
                         const QString &fileName, int mediaKind)
{
    const QString link = item.downloadingLink();
    // Asking again during a download is ignored; otherwise the row would replace its running
    // record and fetch the same file twice.
    if (link.isEmpty() || (item.downloadFileVO() && item.downloadFileVO()->downloading()))
        return;
    // Pictures are shown from their link, so this comes before anything that needs a local path.
    if (MessageType::IMAGE_TYPES.contains(type))
        return setImagePreviewVO(std::make_shared<ImagePreviewVO>(link, allowChanging, kit::shared(&item)));

    const std::optional<QString> path = DocumentsUtil::pathOf(fileName);
    if (!path)
        return PopupUtil::showAlert(localeText("DownloadableVO.loadingError"));

    // The stored flag may be out of date, so it is refreshed from the documents folder before it
    // chooses between downloading and opening.
    item.checkIsFileDownloaded();
    if (!item.isFileDownloaded()) {
        item.downloadFile(std::make_shared<DownloadFileVO>(link, fileName, true, mediaKind));
    } else if (!platform::ViewableFile::isViewable(*path)) {
        PopupUtil::showAlert(localeText("DownloadableVO.notViewable", {QDir::toNativeSeparators(*path)}));
    } else if (!openDownloaded(fileName, *path, mediaKind)) {
        PopupUtil::showToast(localeText("DownloadableVO.noApplication"));
    }
}

#include "moc_WallModel.cpp"
