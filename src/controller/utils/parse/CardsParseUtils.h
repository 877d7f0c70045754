/*
 * Merges fresh cards into the held list, matching them by identity.
 */
#pragma once

#include "controller/utils/CollectionUtil.h"
#include "model/vo/card/WallMessageVO.h"

// The merge of a wall's cards.
class CardsParseUtils
{
public:
    CardsParseUtils() = delete;

    // Without `removeMissing`, held cards that `fresh` lacks are kept. WallParseUtils::syncCards
    // relies on this, as a page need not hold the whole wall.
    static void syncMessagesCollections(kit::ObservableList<WallMessageVO> &held,
                                        const kit::Items<WallMessageVO> &fresh, bool removeMissing = false)
    {
        using enum CollectionUtil::Missing;
        CollectionUtil::syncCollections(held, fresh, &WallMessageVO::identity, removeMissing ? Remove : Keep);
    }
};
