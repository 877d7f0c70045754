#pragma once

#include "controller/command/BaseCommand.h"
#include "model/vo/card/LoadWallCardsVo.h"

class CardsListViewVO;

// Runs before the wall opens: takes over the target of a link or a push, and loads the cards if need be.
class PrepareCardsListCommand : public BaseCommand
{
protected:
    void execute() override;
    bool preComplete(const kit::Result &) override;
    bool preFault(const kit::Result &) override;

private:
    std::shared_ptr<CardsListViewVO> cardsListViewVO() const;

    bool m_isLoading = false;
    // The wall's own plans, which a target replaces. They are put back if that cannot be loaded.
    bool m_neededUpdate = false;
    std::optional<LoadWallCardsVo> m_ownLoad;
    int m_destination = 0;
};
