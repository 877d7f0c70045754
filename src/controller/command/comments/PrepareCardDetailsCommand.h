#pragma once

#include "controller/command/BaseCommand.h"
#include "controller/utils/appUtil/BusyHold.h"

class CardDetailStateVO;
class LoadWallCommentsVo;

// Runs before the card details open: takes over the card that a link or a push names, and loads the comments
// (and a poll's votes) if need be. The screen opens only if that load succeeds.
class PrepareCardDetailsCommand : public BaseCommand
{
protected:
    void execute() override;
    bool preComplete(const kit::Result &) override;
    bool preFault(const kit::Result &) override;

private:
    std::shared_ptr<CardDetailStateVO> state() const;

    std::shared_ptr<LoadWallCommentsVo> m_request; // null when nothing is loaded
    // Up until the whole load has answered, a poll's votes included.
    BusyHold m_busy;
};
