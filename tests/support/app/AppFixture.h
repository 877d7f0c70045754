#pragma once

#include "support/FakeDevice.h"

// A fake phone with the application's texts loaded. A text that is asked for and missing fails the test.
class AppFixture : public FakeDevice
{
public:
    explicit AppFixture(std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>());
};
