#pragma once

#include "controller/command/RemoteCommand.h"

class CardDetailStateVO;
class LoadWallCommentsVo;

// Works on the poll of the card shown in the details, as it was when the command started. None shows the
// spinner.
class BasePollCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    std::shared_ptr<CardDetailStateVO> state() const;
    // Takes the card and the request; false, having failed with the text of `failKey`, without a card.
    bool capture(const QString &failKey);
    // Whether the details still show the card.
    bool isShown() const;
    // Ends with the state, or quietly once the user has opened another card: the rest of a chain that opens
    // or refreshes the details is then not theirs.
    void finish();
    // For a card that another member may have deleted meanwhile.
    kit::FaultHandler failWithCardGone(const QString &key);

    std::shared_ptr<WallMessageVO> m_card;
    std::shared_ptr<RoomVO> m_room;
    std::shared_ptr<LoadWallCommentsVo> m_request;
};

// Finds out whether the user has voted. The card's author counts as having voted, without asking.
class CheckUserVotedCommand : public BasePollCommand
{
protected:
    void execute() override;
};

// Loads everyone's answers into the poll, unless the last load brought no new comment.
class GetPollAnswersCommand : public BasePollCommand
{
protected:
    void execute() override;

private:
    void syncAnswers(const QJsonValue &reply);
};

// Asks whether the user has voted, and opens the vote form if not.
class CheckAdminVotedCommand : public BasePollCommand
{
protected:
    void execute() override;
};

// Sends the user's vote; a poll's after a confirmation, a task's at once. Its data is the card.
class ChangeUserPollVoteCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;

private:
    void send();

    std::shared_ptr<WallMessageVO> m_card;
    std::shared_ptr<RoomVO> m_room;
};
