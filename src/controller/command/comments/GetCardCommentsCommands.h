#pragma once

#include "controller/command/comments/BaseGetCardCommentsCommand.h"

// The newest page of a card's comments, or only those newer than the newest held. For a push it also brings
// the card, its room and the room's spaces.
class GetCardCommentsDefaultCommand : public BaseGetCardCommentsCommand
{
protected:
    void execute() override;
    void send() override;

private:
    void onNewResultHandler(const QJsonValue &reply);
    // The room that the reply names, with its spaces merged and the request's space made current.
    std::shared_ptr<RoomVO> syncRoom(const QJsonValue &reply);
    // The card that the comments belong to; null when the reply should have named it and did not.
    std::shared_ptr<WallMessageVO> syncCard(const QJsonValue &reply);
};

// The page of comments older than the oldest held.
class GetCardCommentsPackageCommand : public BaseGetCardCommentsCommand
{
protected:
    void send() override;

private:
    void onResultHandler(const QJsonValue &reply);
};

// The background refresh: the newest comments, and for a poll its statistics after them.
class UpdateCardCommentsCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
