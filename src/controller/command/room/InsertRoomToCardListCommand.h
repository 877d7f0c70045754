#pragma once

#include "controller/command/BaseCommand.h"

// Points the wall's next load at the room in its data. Its completion event is the wall's navigation event.
class InsertRoomToCardListCommand : public BaseCommand
{
protected:
    void execute() override;
};
