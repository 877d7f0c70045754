#pragma once

#include "controller/command/RemoteCommand.h"
#include "model/vo/UnansweredWrite.h"
#include "model/vo/card/CardIdentity.h"

class BaseCardStateVO;
class MessageChangeVO;
class WallGroupVO;
class WallModel;

// Sends the card of its data, a card editor state, to the space that is current when it starts: a new card is
// posted there, and a changed one saved. The card that the service answers with joins that space, even if
// the user has moved on by then.
class BaseChangeCardCommand : public RemoteCommand
{
protected:
    static WallModel &wallModel();
    std::shared_ptr<BaseCardStateVO> saveCardStateVO() const;

    void execute() override;
    // The editors' save buttons wait for the sending flag, so it comes down however the save ends.
    bool preComplete(const kit::Result &result) override;
    bool preFault(const kit::Result &result) override;
    // Posts m_card to m_space, with onResultHandler and onFaultHandler.
    virtual void saveNewContent() = 0;
    // Without a fault, for a save that could not start.
    virtual void onFaultHandler(const kit::RestFault &fault = {});
    // Keeps m_unanswered where the next post of the card will look for it.
    virtual void keepUnanswered();
    // Merges the card row that heads the reply, and completes.
    virtual void onResultHandler(const QJsonValue &reply);

    auto resultHandler()
    {
        return handler([this](const kit::RestResultEvent &reply) { onResultHandler(reply.result); });
    }
    auto faultHandler()
    {
        return handler([this](const kit::RestFaultEvent &event) { onFaultHandler(event.fault); });
    }

    // Where a post of the card goes, and the text by which it shows there.
    QString place() const;
    QString sentText() const;
    // Takes a card that the service says no longer exists, or a room, off the wall or the rooms list, and
    // says so, keeping the text of a new card that had nowhere to go. False for any other fault.
    bool failIfGone(const kit::RestFault &fault, const QString &unsent);
    // Keeps a post that the service may have made without a reply, for the next post of the card to look for.
    void keepIfLost(const kit::RestFault &fault);

    // What is sent, and where; taken as the command starts.
    std::shared_ptr<MessageChangeVO> m_card;
    std::shared_ptr<RoomVO> m_room;
    std::shared_ptr<WallGroupVO> m_space;

    // The post that this one repeats, or that it is, once it has gone out.
    std::optional<UnansweredWrite<CardIdentity>> m_unanswered;
    // Whether the service is asked whether that one was made, before this one goes out.
    bool m_isSettling = false;

private:
    // Looks first whether a post of the card that had no reply was made, and posts it only if it was not.
    void post();
    void merge(const QJsonValue &reply);
};

// Posts a text card, from its editor or from the wall's compose bar, or saves the changed text of a card.
// A post from the compose bar that fails puts its text back into the space where it was written.
class SaveCardCommand : public BaseChangeCardCommand
{
protected:
    void saveNewContent() override;
    void onFaultHandler(const kit::RestFault &fault = {}) override;
    void keepUnanswered() override;

private:
    bool isQuickPost() const;

    QString m_savedCardMessage;
    QString m_savedCourseId;
    double m_savedGroupId = 0;
    // The post's number, by which the failed posts of the compose bar keep their order.
    int m_post = 0;
};

// Posts a link or a link to a shared document, or saves a link card's changed text and address.
class SaveLinkCommand : public BaseChangeCardCommand
{
protected:
    void saveNewContent() override;
};

// Posts a poll. The reply holds no card, so the wall is loaded again.
class SavePollCommand : public BaseChangeCardCommand
{
protected:
    void saveNewContent() override;
    void onResultHandler(const QJsonValue &reply) override;
};

// Posts a task, which is a poll with only a question.
class SaveTaskCommand : public SavePollCommand
{
protected:
    void saveNewContent() override;
};
