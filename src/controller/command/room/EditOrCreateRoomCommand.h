#pragma once

#include "controller/command/RemoteCommand.h"
#include "model/model/UnansweredWrites.h"

class IUpdateRoomObject;

// Saves the room of an IUpdateRoomObject, as a new one if it has no id yet.
class EditOrCreateRoomCommand : public RemoteCommand
{
protected:
    void execute() override;

private:
    // The records of new rooms whose replies never came that this save repeats.
    QList<UnansweredWrites::Record> repeated() const;
    bool isNew() const;
    void send();
    QString faultKey() const;
    void onSaved();

    // Taken as the command starts.
    std::shared_ptr<IUpdateRoomObject> m_editor;
    std::shared_ptr<RoomVO> m_room;
    QString m_name;
    QString m_categoryId;
    UnansweredWrites::Place m_writer;
    // The new room's record, once it has gone out.
    int m_ticket = 0;
};
