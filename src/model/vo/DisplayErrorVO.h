#pragma once

#include "model/vo/BaseVO.h"

#include <optional>

// A failure on its way to the user.
struct DisplayErrorVO : BaseVO
{
    QString messageDisplay;
    std::optional<QStringList> messageLog; // logged in place of the message
};
