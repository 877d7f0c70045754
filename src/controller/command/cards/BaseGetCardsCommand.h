#pragma once

#include "controller/command/RemoteCommand.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/card/LoadWallCardsVo.h"

class CardsListViewVO;

// Loads what the wall state's descriptor asks for, and merges the reply. Loads may overlap; the reply to one
// that the user has moved on from is dropped.
class BaseGetCardsCommand : public RemoteCommand
{
protected:
    explicit BaseGetCardsCommand(const QString &logName)
        : m_logName(logName)
    {}

    std::shared_ptr<CardsListViewVO> cardsListViewVO() const;
    const LoadWallCardsVo &loadCardsVO() const { return m_load; }

    void execute() override;

    // Adjusts this load's copy of the descriptor before the request goes out.
    virtual void updateLoadVO(LoadWallCardsVo &) {}
    virtual bool isStale() const;
    virtual void onResultHandler(const QJsonValue &reply);
    // Once the reply is known to hold cards, before any of it is merged.
    virtual void beforeMerge() {}
    // After the merge: the current space's delay against the cards that it now holds, and the room's total.
    virtual void updateBadge(RoomVO &room);

private:
    void onFaultHandler(const kit::RestFault &fault);

    const QString m_logName;
    LoadWallCardsVo m_load;
    int m_destination = 0;
    // Where the posts go that the newest page shows made or not, and whose they are.
    UnansweredWrites::Place m_posts;
};
