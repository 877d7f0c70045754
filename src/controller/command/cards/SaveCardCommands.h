#pragma once

#include "controller/command/RemoteCommand.h"
#include "model/model/UnansweredWrites.h"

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
    // Merges the card row that heads the reply, and completes.
    virtual void onResultHandler(const QJsonValue &reply);

    auto resultHandler()
    {
        return handler([this](const kit::RestResultEvent &reply) {
            UnansweredWrites::instance().close(m_ticket);
            onResultHandler(reply.result);
        });
    }
    auto faultHandler()
    {
        return handler([this](const kit::RestFaultEvent &event) { onFaultHandler(event.fault); });
    }

    // Takes a card that the service says no longer exists, or a room, off the wall or the rooms list, and
    // says so, keeping the text of a new card that had nowhere to go. False for any other fault.
    bool failIfGone(const kit::RestFault &fault, const QString &unsent);
    // Ends the post's record, or keeps it for the next load of the wall when the reply never came. Answers
    // whether a load has shown the post made meanwhile, and so whether it succeeded after all.
    bool isMadeDespite(const kit::RestFault &fault);

    // What is sent, and where; taken as the command starts.
    std::shared_ptr<MessageChangeVO> m_card;
    std::shared_ptr<RoomVO> m_room;
    std::shared_ptr<WallGroupVO> m_space;

    // Where a post goes, whose it is, and where its text comes back to if it fails: the compose bar's number
    // of the post, or none.
    UnansweredWrites::Place m_place;
    int m_draft = 0;
    // The post's record, once it has gone out.
    int m_ticket = 0;
    // The records of the posts whose replies never came that this one repeats, or that head its text.
    QList<UnansweredWrites::Record> m_retried;

private:
    // Looks first whether posts that this one repeats, or that head its text, were made despite their
    // missing replies; posts only what they did not make.
    void post();
    void postRest(const QJsonValue &newest);
    void send();
    void merge(const QJsonValue &reply);
    void merge(const std::shared_ptr<WallMessageVO> &card);
};

// Posts a text card, from its editor or from the wall's compose bar, or saves the changed text of a card.
// A post from the compose bar that fails puts its text back into the space where it was written.
class SaveCardCommand : public BaseChangeCardCommand
{
protected:
    void saveNewContent() override;
    void onFaultHandler(const kit::RestFault &fault = {}) override;

private:
    bool isQuickPost() const;

    QString m_savedCardMessage;
    QString m_savedCourseId;
    double m_savedGroupId = 0;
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
