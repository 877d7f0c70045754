/*
 * Decides each permission from ids: isUser() compares the creator, owner or author with the
 * signed-in user, and the wider rules combine the narrower ones. Nothing is stored, so an answer
 * holds for the moment of the call.
 */
#include "controller/utils/PermissionUtil.h"

#include "model/consts/enums/MessageType.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"

namespace {

bool isUser(const QJsonValue &clientId)
{
    return ApplicationModel::instance().userInfo()->isUser(clientId);
}

} // namespace

bool PermissionUtil::isRoomOwner(RoomVO *room)
{
    return room && isUser(room->creatorId());
}

bool PermissionUtil::canManageSpace(WallGroupVO *space)
{
    // The space with id 0 is refused even to its owner.
    return space && space->groupId() != 0 && isUser(space->ownerClientId());
}

bool PermissionUtil::isSpaceAdmin(WallGroupVO *space, UserVO *member)
{
    // Asks about the given member, not the signed-in user. The member's id is turned into a number
    // to compare with the owner's.
    return space && member && space->ownerClientId() == kit::toNumber(member->id());
}

bool PermissionUtil::canChangeStatus(WallGroupVO *space, UserVO *member)
{
    // The owner may change the others, but not their own status.
    return member && canManageSpace(space) && !isSpaceAdmin(space, member);
}

bool PermissionUtil::canOpenOneToOne(UserVO *member)
{
    return member && !isUser(member->id());
}

bool PermissionUtil::isCommentOwner(WallCommentVO *comment)
{
    return comment && isUser(comment->clientId());
}

bool PermissionUtil::canDeleteComment(WallCommentVO *comment, RoomVO *room)
{
    // Without a room, the author can still delete the comment.
    return comment && (isCommentOwner(comment) || isRoomOwner(room));
}

bool PermissionUtil::isMessageOwner(WallMessageVO *card)
{
    // An invite card counts as nobody's own, which also keeps it from being edited.
    return card && !card->isInviteCard() && isUser(card->clientId());
}

bool PermissionUtil::canEditCard(WallMessageVO *card)
{
    return isMessageOwner(card) && !card->isPoll();
}

bool PermissionUtil::canChangeCard(RoomVO *room, WallMessageVO *card)
{
    // The invite test is repeated here because isRoomOwner() knows nothing of cards.
    return card && !card->isInviteCard() && (isMessageOwner(card) || isRoomOwner(room));
}

bool PermissionUtil::hasFile(WallMessageVO *card)
{
    if (!card || card->downloadingLink().isEmpty())
        return false;
    const QString type = card->getMessageType();
    // These two types count as having no file even when a link is set.
    return type != MessageType::TEXT && type != MessageType::LINK;
}

#include "moc_PermissionUtil.cpp"
