#pragma once

#include "controller/command/RemoteCommand.h"

class CardDetailStateVO;
class LoadWallCommentsVo;

// Loads comments of the card shown in the details, and merges them. It keeps the request, the card and the
// room that it started with, so that a reply which comes after another load has begun still lands where it
// was meant to.
class BaseGetCardCommentsCommand : public RemoteCommand
{
protected:
    std::shared_ptr<CardDetailStateVO> state() const;
    const LoadWallCommentsVo &request() const { return *m_request; }

    void execute() override;
    // Sets the request's lastId from the comments held, and sends it.
    virtual void send() = 0;
    kit::Result prepareCompleteData(const kit::Result &) override;
    // The card that the request names.
    CardIdentity requestedCard() const;

    std::shared_ptr<LoadWallCommentsVo> m_request;
    std::shared_ptr<WallMessageVO> m_card; // null when a push asks for the card
    std::shared_ptr<RoomVO> m_room;
    // Whose comments a load shows made or not.
    QString m_writer;
};
