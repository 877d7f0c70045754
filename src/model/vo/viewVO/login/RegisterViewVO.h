/*
 * Adds a name to the shared sign-in form and sends a registration with it.
 */
#pragma once

#include "model/vo/viewVO/login/BaseLoginViewVO.h"

// The registration screen.
class RegisterViewVO : public BaseLoginViewVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, name, setName)

public:
    RegisterViewVO();

    Q_INVOKABLE void registerNewUser();

    void resetForm() override;
};
