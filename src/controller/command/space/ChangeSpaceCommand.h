#pragma once

#include "controller/command/RemoteCommand.h"

// Saves the name of the space in its data, in the open room. A space of id 0 is created, and entered if the
// editor still awaits the reply.
class ChangeSpaceCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;

private:
    void merge(const QJsonValue &rows);

    std::shared_ptr<RoomVO> m_room;
    QString m_name;
    bool m_isNew = false;
};
