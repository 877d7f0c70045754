#pragma once

#include "controller/command/cards/BaseGetCardsCommand.h"

// Fetches the newest cards of the current space, in the background.
class RefreshCardsListCommand : public BaseGetCardsCommand
{
public:
    explicit RefreshCardsListCommand(const QString &logName = "RefreshCardsListCommand")
        : BaseGetCardsCommand(logName)
    {}

protected:
    bool isSilent() const override { return true; }
};

// The same after a push, which may also mean that the room itself has changed.
class RefreshCardsListFromNotificationCommand : public RefreshCardsListCommand
{
public:
    RefreshCardsListFromNotificationCommand()
        : RefreshCardsListCommand("RefreshCardsListForNotificationCommand")
    {}

protected:
    void updateLoadVO(LoadWallCardsVo &load) override { load.loadRoom = 1; }
};

// Fetches all the cards that come before the newest page.
class GetOlderCardsListCommand : public BaseGetCardsCommand
{
public:
    GetOlderCardsListCommand()
        : BaseGetCardsCommand("GetOlderCardsListCommand")
    {}
};

// Moves the wall to another space, once that space's cards have arrived.
class GetChangedSpaceCardsCommand : public BaseGetCardsCommand
{
public:
    GetChangedSpaceCardsCommand()
        : BaseGetCardsCommand("GetChangedSpaceCardsCommand")
    {}

protected:
    void updateLoadVO(LoadWallCardsVo &load) override { load.hardRefresh = true; }
    bool isStale() const override;
    void beforeMerge() override;
};

// The load with which a wall opens.
class GetCardsListCommand : public BaseGetCardsCommand
{
public:
    GetCardsListCommand()
        : BaseGetCardsCommand("GetCardsListCommand")
    {}

protected:
    void execute() override;
    void updateLoadVO(LoadWallCardsVo &load) override;
    bool preComplete(const kit::Result &result) override;
};
