/*
 * Runs the join as one chain of commands and lets go of everything tied to it when the screen is
 * left.
 */
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"

#include "controller/command/room/GetRoomByIdCommand.h"
#include "controller/command/room/InsertRoomToCardListCommand.h"
#include "controller/command/room/JoinRoomCommand.h"
#include "controller/command/room/PrepareJoinViewCommand.h"
#include "kit/corecommands/SequenceCommand.h"
#include "model/consts/enums/AppViewType.h"

JoinRoomViewVO::JoinRoomViewVO()
    : BaseEditingRoomViewVO(AppViewType::JOIN_ROOM_VIEW, "JoinRoomView",
                            kit::commandClass<PrepareJoinViewCommand>)
{}

void JoinRoomViewVO::joinRoom()
{
    if (m_joinRoomCode.isEmpty())
        return;

    // The chain is built from its end: this event runs after both commands of the sequence have
    // done their work, and joinSuccessEvent follows it in turn.
    const auto openWall = kit::commandEvent<InsertRoomToCardListCommand>({}, joinSuccessEvent);
    m_joining.send(kit::sequenceEvent<JoinRoomCommand, GetRoomByIdCommand>(this, openWall));
}

void JoinRoomViewVO::onInactive()
{
    BaseEditingRoomViewVO::onInactive();
    m_joining.forget();
    // The room goes at once here, with no delay as in the room editor.
    releaseEditingRoom();
}

void JoinRoomViewVO::clearViewState()
{
    setJoinRoomCode({});
    setRoomKey({});
}

void JoinRoomViewVO::clearPersistData()
{
    // The base drops the editing room; the code and the key are left to clearViewState().
    BaseEditingRoomViewVO::clearPersistData();
    clearViewState();
}

#include "moc_JoinRoomViewVO.cpp"
