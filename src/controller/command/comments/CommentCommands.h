#pragma once

#include "controller/command/RemoteCommand.h"
#include "model/model/UnansweredWrites.h"

class BaseCommentStateVO;
class CardDetailStateVO;

// Acts on the comments of the card shown in the details. It keeps the card, the room and the comment that it
// started with, whatever is selected when the service answers.
class BaseCommentCommand : public RemoteCommand
{
protected:
    std::shared_ptr<WallMessageVO> m_card;
    std::shared_ptr<RoomVO> m_room;
};

// Posts the compose bar's text. The bar is emptied as the text goes out, and the text comes back to the card
// where it was written if it fails. Comments whose replies never came are looked for first, and not sent
// again when they were made.
class SaveCommentCommand : public BaseCommentCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;

private:
    std::shared_ptr<CardDetailStateVO> state() const;
    void send();
    // Reloads the thread, which then shows what was made, if it is still the one shown.
    void showMade();
    void onResultHandler(const QJsonValue &reply);
    // Without a fault, for a reply that is no success, or a comment that could not be sent; with the
    // comments that it repeats, when only the look for them failed.
    void onFailure(const kit::RestFault &fault = {}, const QList<UnansweredWrites::Record> &retried = {});

    QString m_text;
    QString m_where;
    UnansweredWrites::Place m_writer;
    int m_post = 0;
    // The comment's record, once it has gone out.
    int m_ticket = 0;
};

// Gives a comment a new text, from its editor. Its spinner stays up until the details show again, unless the
// editor has been left meanwhile and so leads nowhere.
class ChangeCommentCommand : public BaseCommentCommand
{
protected:
    bool isCompleteSilent() const override;
    void execute() override;

private:
    std::shared_ptr<BaseCommentStateVO> state() const;

    std::shared_ptr<WallCommentVO> m_comment;
    QString m_text;
};

// Deletes the comment that was pressed and held.
class RemoveCommentCommand : public BaseCommentCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;

private:
    std::shared_ptr<CardDetailStateVO> state() const;
    void removeFrom(WallMessageVO &card);

    std::shared_ptr<WallCommentVO> m_comment;
};
