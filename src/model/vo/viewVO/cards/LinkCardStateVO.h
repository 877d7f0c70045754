#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of links and of links to shared documents.
class LinkCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    LinkCardStateVO();

    // Refuses, with an alert, an address that is not a web address or, for a document, not one of the
    // document service. The text may be empty.
    void save() override;
};
