#pragma once

#include "controller/command/interfaces/ISilentControlObject.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of text cards. It also carries the texts posted straight from the wall's compose bar.
class AlertCardStateVO : public BaseCardStateVO, public ISilentControlObject
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    AlertCardStateVO();

    // Refuses a blank text with an alert.
    void save() override;

    // True only while a post from the compose bar starts.
    bool isSilent() const override { return m_isSilent; }
    void setIsSilent(bool isSilent) { m_isSilent = isSilent; }

private:
    bool m_isSilent = false;
};
