#pragma once

#include "support/FakeDevice.h"

// A fake phone with the application's texts loaded. A missing text or an uncaught error fails the test.
class AppFixture : public FakeDevice
{
public:
    explicit AppFixture(std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>());
};
