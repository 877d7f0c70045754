/*
 * Gives the upload interfaces their default answers, read from the models at each call and not
 * kept, so an answer can change when the user opens another room or selects another card.
 */
#include "controller/command/interfaces/UploadObjects.h"

#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"

double IBaseMediaUploadObject::groupId() const
{
    const auto room = RoomsModel::selectedRoom();
    // With no room open the group is 0, and the course id below is empty.
    return room ? room->currentGroup()->groupId() : 0;
}

QString IBaseMediaUploadObject::courseId() const
{
    const auto room = RoomsModel::selectedRoom();
    return room ? room->courseId() : QString();
}

std::shared_ptr<UploadingFileVO> ICardMediaUploadObject::uploadingFileVO() const
{
    // No card being written means no file record, which callers must expect as null.
    const auto card = changingVO();
    return card ? card->uploadingFileVO() : nullptr;
}

std::shared_ptr<WallMessageVO> IMessageMediaUploadObject::selectedMessageVO() const
{
    return WallModel::instance().cardsListViewVO()->selectedWallMessage();
}

std::shared_ptr<UploadingFileVO> ICommentMediaUploadObject::uploadingFileVO() const
{
    const auto comment = changeCommentVO();
    return comment ? comment->uploadingFileVO() : nullptr;
}
