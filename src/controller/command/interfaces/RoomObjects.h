#pragma once

#include "kit/collections/ObservableList.h"

#include <optional>

class CategoryVO;
class RoomVO;

// All that the room commands know of the screen state that runs them.

class IRoomCollectionObject
{
public:
    virtual kit::ObservableList<RoomVO> &roomsCollection() const = 0;

protected:
    ~IRoomCollectionObject() = default;
};

class IGetRoomsObject : public virtual IRoomCollectionObject
{
public:
    // Whether the load also tells the service that the user has come back.
    virtual bool needLogin() const = 0;
    virtual void startLoadRooms() = 0;
    // Only after a successful reply.
    virtual void finishLoadRooms() = 0;

protected:
    ~IGetRoomsObject() = default;
};

class IEditingRoomObject : public virtual IRoomCollectionObject
{
public:
    virtual std::shared_ptr<RoomVO> editingRoom() const = 0;
    virtual void setEditingRoom(std::shared_ptr<RoomVO> room) = 0;

protected:
    ~IEditingRoomObject() = default;
};

class IGetCategoriesObject
{
public:
    virtual kit::ObservableList<CategoryVO> &categories() const = 0;

protected:
    ~IGetCategoriesObject() = default;
};

class IUpdateRoomObject : public virtual IEditingRoomObject
{
public:
    virtual QString kamroName() const = 0;
    virtual std::shared_ptr<CategoryVO> selectedCategory() const = 0;
    // Numbers the editor's visits, each on a room of its own; a new room is saved as often as the user likes
    // within one.
    virtual int visit() const = 0;

protected:
    ~IUpdateRoomObject() = default;
};

class IGetRoomByIdObject : public virtual IRoomCollectionObject
{
public:
    virtual QString roomKey() const = 0;
    virtual void setRoomKey(const QString &key) = 0;

protected:
    ~IGetRoomByIdObject() = default;
};

class IJoinRoomObject : public IGetRoomByIdObject
{
public:
    virtual QString joinRoomCode() const = 0;

protected:
    ~IJoinRoomObject() = default;
};
