#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of the text of a file card or a document link. Such cards are only ever changed, never written
// here anew.
class FileCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    FileCardStateVO();

    // Refuses a blank text with an alert.
    void save() override;
};
