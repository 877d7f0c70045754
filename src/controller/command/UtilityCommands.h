#pragma once

#include "controller/command/BaseCommand.h"
#include "controller/utils/PopupUtil.h"

// Completes with no value, so that the next event of a chain keeps the data that it was built with.
class EmptyCommand : public kit::Command
{
protected:
    void execute() override { onComplete(); }
};

// Shows the text in its data as a toast.
class DisplayToastCommand : public BaseCommand
{
protected:
    void execute() override
    {
        PopupUtil::showToast(data().value<QString>());
        onComplete();
    }
};
