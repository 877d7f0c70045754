/*
 * Starts the room, space and member actions of the wall. For a room or a space, the state that the
 * editing screen reads is filled first and the screen opened after. Member actions run as commands
 * on this object or on the member.
 */
#include "controller/command/space/AddOneToOneSpaceCommand.h"
#include "controller/command/user/ChangeUserSpaceStatusCommand.h"
#include "controller/command/user/GetUsersListCommand.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"

using kit::Commands;

void CardsListViewVO::editRoom()
{
    if (!isActive())
        return;
    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
    rooms.setEditingRoom(rooms.selectedRoom());
    rooms.goToEditRoom();
}

void CardsListViewVO::addNewSpace()
{
    // The new space lives only until this statement ends, which is enough because changeSpace
    // gives the editor a clone.
    changeSpace(std::make_shared<WallGroupVO>().get());
}

void CardsListViewVO::changeSpace(WallGroupVO *space)
{
    if (!space || !isActive())
        return;
    WallModel::instance().changeSpaceStateVO()->setSpace(space->clone());
    Commands::run(changeSpaceStateEvent);
}

void CardsListViewVO::createOneToOneSpace(UserVO *user)
{
    selectedUser = kit::shared(user);
    Commands::run<AddOneToOneSpaceCommand>(this);
}

void CardsListViewVO::loadUsers()
{
    Commands::run<GetUsersListCommand>(this);
}

void CardsListViewVO::changeUserSpaceStatus(UserVO *user)
{
    // The list loads as the completion event, so it is asked for after the change and not
    // alongside it.
    Commands::run<ChangeUserSpaceStatusCommand>(user, kit::commandEvent<GetUsersListCommand>(this));
}

void CardsListViewVO::inviteUsersToSpace()
{
    if (isActive())
        Commands::run(inviteUsersStateEvent);
}
