/*
 * Registers a fake for each device interface, then gives the three storage fakes the same
 * FakeStorage, so that what one device keeps can be handed to the next. The registrations come
 * before the first fetch of an instance.
 */
#include "support/FakeDevice.h"

#include "platform/Toaster.h"
#include "support/FakeAddressBook.h"

using namespace platform;

FakeDevice::FakeDevice(std::shared_ptr<FakeStorage> storage)
    : storage(storage)
{
    provide<IAddressBook, FakeAddressBook>();
    provide<IClock, FakeClock>();
    provide<IEncryptedStore, FakeEncryptedStore>();
    provide<IExtensions, FakeExtensions>();
    provide<IFileSystem, FakeFileSystem>();
    provide<IGoogleAnalytics, FakeGoogleAnalytics>();
    provide<ILocalStore, FakeLocalStore>();
    provide<IMediaPicker, FakeMediaPicker>();
    provide<IMixpanel, FakeMixpanel>();
    provide<INetworkInfo, FakeNetworkInfo>();
    provide<IPushNotifications, FakePush>();
    provide<IRuntime, FakeRuntime>();

    IClock::instance(); // made first, so that it goes last
    fake<FakeEncryptedStore>().storage = storage;
    fake<FakeFileSystem>().storage = storage;
    fake<FakeLocalStore>().storage = storage;
    QObject::connect(&Toaster::instance(), &Toaster::toastRequested,
                     [this](const QString &text) { toasts << text; });
}

bool test::eventually(const std::function<bool()> &condition)
{
    return waitUntil([&] {
        if (condition())
            return true;
        // Time moves only after the condition has failed, and by one short call for each poll. A
        // call delayed by 5 s is not a target itself, but it runs on the way if it falls due
        // before the short one.
        fake<FakeClock>().skipShortDelay();
        return false;
    });
}
