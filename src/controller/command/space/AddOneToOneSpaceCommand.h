#pragma once

#include "controller/command/RemoteCommand.h"

class CardsListViewVO;

// Opens the user's private space with the wall state's selected member, creating it if need be.
class AddOneToOneSpaceCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;

private:
    void onResultHandler(const QJsonValue &reply);

    std::shared_ptr<CardsListViewVO> m_wall;
    std::shared_ptr<RoomVO> m_room;
    int m_destination = 0;
};
