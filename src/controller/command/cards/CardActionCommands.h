#pragma once

#include "controller/command/RemoteCommand.h"

class CardsListViewVO;
class WallGroupVO;

// Acts on the card that the wall state has selected when the command starts, whatever is selected later.
class CardActionCommand : public RemoteCommand
{
protected:
    std::shared_ptr<CardsListViewVO> cardsListViewVO() const;

    bool isSilent() const override { return true; }
    void execute() final;
    virtual void send(const RoomVO &room) = 0;

    // A fault handler that tells of the service's error, or of the connection when no reply came, unless
    // another member deleted the card: it then leaves the wall, and the user is told that it was deleted.
    kit::FaultHandler failUnlessGone();

    // What the command acts on, whatever is selected by the time the reply comes.
    std::shared_ptr<WallMessageVO> m_card;
    std::shared_ptr<RoomVO> m_room;
};

class RemoveCardCommand : public CardActionCommand
{
protected:
    bool isSilent() const override { return false; }
    void send(const RoomVO &room) override;

private:
    void removeFrom(WallGroupVO &space);
};

class ChangePublicStatusCommand : public CardActionCommand
{
protected:
    void send(const RoomVO &room) override;
};

class GetMuteStatusCommand : public CardActionCommand
{
protected:
    void send(const RoomVO &room) override;
    // Takes the card's mute status from the reply, and completes.
    kit::ResultHandler statusHandler();
};

class ChangeMuteStatusCommand : public GetMuteStatusCommand
{
protected:
    void send(const RoomVO &room) override;
};
