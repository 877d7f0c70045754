#pragma once

#include "controller/command/BaseCommand.h"

class InvokeDataVO;

// Opens the screen of the stored launch or push target: the card details for a card, else the wall. The
// target goes to that screen's preparation alone, so that a screen that the user opens later shows what they
// chose. With nobody signed in it stays stored, for the sign-in to open. Over a screen that holds unsaved
// work it asks first, as the way back does; a user who stays there drops the target, and the command
// completes without opening anything. Faults when there is nothing that it can open, or when the screen
// cannot be loaded.
class OpenTargetCommand : public BaseCommand
{
public:
    // Where a start leads: the target's screen, or else the rooms list.
    static kit::EventPtr orRoomsEvent();
    // Where a sign-in through the forms leads. Whoever signs in may not be the one whom a push that came
    // while nobody was signed in was meant for, so only a link opens then.
    static kit::EventPtr afterSignInEvent();

protected:
    void execute() override;

private:
    void open(std::shared_ptr<InvokeDataVO> target);
};

class OpenLinkTargetCommand : public OpenTargetCommand
{
protected:
    void execute() override;
};
