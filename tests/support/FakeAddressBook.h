#pragma once

#include "platform/IAddressBook.h"

// Answers at once, with the records that the test has put in.
class FakeAddressBook : public platform::IAddressBook
{
public:
    void checkContacts(int) override { emit contactsUpdated(records); }

    QJsonArray records;
};
