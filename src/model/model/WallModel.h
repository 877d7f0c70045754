#pragma once

#include "model/vo/ImagePreviewVO.h"

class AlertCardStateVO;
class CardDetailStateVO;
class CardsListViewVO;
class ChangeSpaceStateVO;
class FileCardStateVO;
class ImageCardStateVO;
class ImageCommentStateVO;
class InviteFromContactsStateVO;
class InviteUserStateVO;
class LinkCardStateVO;
class PollCardStateVO;
class SendByEmailStateVO;
class TextCommentStateVO;
class VideoCardStateVO;
class VideoCommentStateVO;
class WallCommentVO;
class WallMessageVO;

// The states of the screens inside a room, and the opening of the files that they show.
class WallModel : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(WallModel)
    KIT_CONSTANT_OBJECT(CardsListViewVO, cardsListViewVO)
    KIT_CONSTANT_OBJECT(CardDetailStateVO, cardsDetailViewVO)
    KIT_CONSTANT_OBJECT(ChangeSpaceStateVO, changeSpaceStateVO)
    KIT_CONSTANT_OBJECT(InviteUserStateVO, inviteUserStateVO)
    KIT_CONSTANT_OBJECT(LinkCardStateVO, linkCardStateVO)
    KIT_CONSTANT_OBJECT(AlertCardStateVO, alertCardStateVO)
    KIT_CONSTANT_OBJECT(PollCardStateVO, pollCardStateVO)
    KIT_CONSTANT_OBJECT(ImageCardStateVO, imageCardStateVO)
    KIT_CONSTANT_OBJECT(VideoCardStateVO, videoCardStateVO)
    KIT_CONSTANT_OBJECT(FileCardStateVO, fileCardStateVO)
    KIT_CONSTANT_OBJECT(TextCommentStateVO, textCommentStateVO)
    KIT_CONSTANT_OBJECT(ImageCommentStateVO, imageCommentStateVO)
    KIT_CONSTANT_OBJECT(VideoCommentStateVO, videoCommentStateVO)
    KIT_CONSTANT_OBJECT(SendByEmailStateVO, sendByEmailStateVO)
    KIT_CONSTANT_OBJECT(InviteFromContactsStateVO, inviteFromContactsStateVO)
    // The picture in the full-screen viewer; null while that is closed.
    KIT_OBJECT_FIELD(ImagePreviewVO, imagePreviewVO, setImagePreviewVO)
    KIT_FIELD(bool, isCommentSending, setIsCommentSending)

public:
    // A picture opens in the viewer, and a file that is on the device in another application.
    // Any other file is downloaded, to open when it is next asked for.
    Q_INVOKABLE void openCardFile(WallMessageVO *card, bool allowPollChanging = false);
    Q_INVOKABLE void openCommentFile(WallCommentVO *comment);

private:
    WallModel();

    void openFile(DownloadableVO &item, const QString &type, bool allowChanging, const QString &fileName,
                  int mediaKind);
};
