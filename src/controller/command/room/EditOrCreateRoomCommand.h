#pragma once

#include "controller/command/RemoteCommand.h"

class IUpdateRoomObject;

// Saves the room of an IUpdateRoomObject, as a new one if it has no id yet.
class EditOrCreateRoomCommand : public RemoteCommand
{
protected:
    void execute() override;

private:
    bool isNew() const;
    void send();
    QString faultKey() const;
    void onSaved();

    // Taken as the command starts.
    std::shared_ptr<IUpdateRoomObject> m_editor;
    std::shared_ptr<RoomVO> m_room;
    QString m_name;
    QString m_categoryId;
};
