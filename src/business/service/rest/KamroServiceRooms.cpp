/*
 * Each method here turns its arguments into one named request and hands it to the shared call(),
 * together with the form in which the reply is to be read: JSON, NUMBER or STRING. Nothing is kept
 * between requests, and the outcome arrives only through the two callbacks, which are passed on
 * untouched. Parameter names belong to the server's side of the contract, so the same value can
 * travel under different names from one request to the next.
 */
#include "business/service/rest/KamroService.h"

#include "model/consts/AppConst.h"
#include "model/vo/room/RoomVO.h"

using enum kit::ResultType;

// Unlike getRooms(), this request also describes the device and the run. All these values are read
// at the moment of the call.
void KamroService::getRoomsLogin(OnResult onResult, OnFault onFault)
{
    call("GetRooms_login", JSON,
         {{"KamroClientkey", clientKey()},
          {"LastIp", ip()},
          {"OSKind", runtimeVersion()},
          {"DeviceDetails", AppConst::instance().MODEL},
          {"FirstOpen", firstOpen()}},
         onResult, onFault);
}

void KamroService::getRooms(OnResult onResult, OnFault onFault)
{
    call("GetRooms", JSON, {{"KamroClientkey", clientKey()}}, onResult, onFault);
}

void KamroService::getRoomById(const QString &roomKey, OnResult onResult, OnFault onFault)
{
    call("New_GetRoomOne", JSON, {{"CourseKey", roomKey}, {"KamroClientkey", clientKey()}}, onResult,
         onFault);
}

// The one request here without a client key, so nothing in its parameters ties the reply to a
// user.
void KamroService::getCategories(OnResult onResult, OnFault onFault)
{
    call("GetCategories", JSON, {}, onResult, onFault);
}

// The reply is read as a number, not as a room, so a caller that needs the new room's details has
// to load them separately.
void KamroService::addNewRoom(const QString &name, const QString &categoryId, OnResult onResult,
                              OnFault onFault)
{
    call("AddNewKamro", NUMBER, {{"KamroClientkey", clientKey()}, {"fttle", name}, {"cat", categoryId}},
         onResult, onFault);
}

// Name and category are both sent each time, so a caller that changes just one must pass the
// other's current value. The room itself is only read for its key before the request goes out; no
// reference to it is kept for the reply.
void KamroService::editRoom(const RoomVO &room, const QString &name, const QString &categoryId,
                            OnResult onResult, OnFault onFault)
{
    call("EditRoom", NUMBER,
         {{"CourseKey", room.courseKey()},
          {"KamroClientkey", clientKey()},
          {"fttle", name},
          {"cat", categoryId}},
         onResult, onFault);
}

void KamroService::removeRoom(const RoomVO &room, OnResult onResult, OnFault onFault)
{
    call("DeleteRoom", NUMBER, {{"CourseKey", room.courseKey()}, {"KamroClientkey", clientKey()}}, onResult,
         onFault);
}

void KamroService::leaveKamro(const RoomVO &room, OnResult onResult, OnFault onFault)
{
    call("UnRegisterToGroup", NUMBER, {{"KamroClientkey", clientKey()}, {"CourseKey", room.courseKey()}},
         onResult, onFault);
}

// The code goes out in place of a room key, since the caller need not know the room yet. The reply
// is read as text.
void KamroService::joinRoom(const QString &code, OnResult onResult, OnFault onFault)
{
    call("joinaroom", STRING, {{"KamroClientkey", clientKey()}, {"code", code}}, onResult, onFault);
}

// The space id travels as CardGroup here, but as GroupId in the requests that join, leave or
// rename a space.
void KamroService::getUsers(const QString &roomKey, double spaceId, OnResult onResult, OnFault onFault)
{
    call("GetMembersListForRoom_Group", JSON,
         {{"CourseKey", roomKey}, {"KamroClientkey", clientKey()}, {"CardGroup", spaceId}}, onResult,
         onFault);
}

// Two people are named: KamroClientkey is the one asking, Jclient the one to be added. Swapping
// them would act on the wrong member. The id is a double, which is exact for whole numbers only up
// to 2^53: 9007199254740993 would go out as 9007199254740992.
void KamroService::joinUserToSpace(const QString &roomKey, double spaceId, const QString &userId,
                                   OnResult onResult, OnFault onFault)
{
    call("JoinToSpace", NUMBER,
         {{"KamroClientkey", clientKey()}, {"CourseKey", roomKey}, {"GroupId", spaceId}, {"Jclient", userId}},
         onResult, onFault);
}

void KamroService::unJoinUserFromSpace(const QString &roomKey, double spaceId, const QString &userId,
                                       OnResult onResult, OnFault onFault)
{
    call("UnJoinSpace", NUMBER,
         {{"KamroClientkey", clientKey()}, {"CourseKey", roomKey}, {"GroupId", spaceId}, {"Jclient", userId}},
         onResult, onFault);
}

void KamroService::createOneToOneSpace(const QString &roomKey, const QString &userKey, OnResult onResult,
                                       OnFault onFault)
{
    call("CreateSpaceOneonOne", JSON,
         {{"KamroClientkey", clientKey()}, {"CourseKey", roomKey}, {"WithClientkey", userKey}}, onResult,
         onFault);
}

void KamroService::addSpace(const QString &roomKey, const QString &name, OnResult onResult, OnFault onFault)
{
    call("AddGroup", JSON, {{"CourseKey", roomKey}, {"KamroClientkey", clientKey()}, {"NameGroup", name}},
         onResult, onFault);
}

// The name goes as NewNameGroup, where addSpace() sends NameGroup.
void KamroService::changeSpace(const QString &roomKey, double spaceId, const QString &name, OnResult onResult,
                               OnFault onFault)
{
    call("EditGroup", JSON,
         {{"CourseKey", roomKey},
          {"GroupId", spaceId},
          {"KamroClientkey", clientKey()},
          {"NewNameGroup", name}},
         onResult, onFault);
}

// The addresses go out as the single string given; no splitting or checking happens here.
void KamroService::inviteUser(const QString &roomKey, const QString &emails, OnResult onResult,
                              OnFault onFault)
{
    call("new_invitetoroom", NUMBER,
         {{"KamroClientkey", clientKey()}, {"CourseKey", roomKey}, {"emails", emails}}, onResult, onFault);
}
