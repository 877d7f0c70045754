#pragma once

#include "support/FakeAnalytics.h"
#include "support/FakeClock.h"
#include "support/FakeExtensions.h"
#include "support/FakeMediaPicker.h"
#include "support/FakeNetworkInfo.h"
#include "support/FakePush.h"
#include "support/FakeRuntime.h"
#include "support/FakeStorage.h"

// The context of one test, with a fake behind each of the device's interfaces.
class FakeDevice : public platform::Context
{
public:
    explicit FakeDevice(std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>());

    const std::shared_ptr<FakeStorage> storage;
    QStringList toasts;
};

// The fake behind an interface: fake<FakeClock>().advance(500ms).
template<class Fake>
Fake &fake()
{
    return static_cast<Fake &>(Fake::instance());
}

namespace test {

// Runs the event loop until the condition holds, skipping the short delays of the fake clock as they come.
[[nodiscard]] bool eventually(const std::function<bool()> &condition);

} // namespace test
