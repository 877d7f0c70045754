#pragma once

#include <QTest>

#include <functional>
#include <memory>

namespace test {

using Factory = std::function<std::unique_ptr<QObject>()>;
bool registerClass(const char *name, Factory factory);

// The path of a file in the build's bin folder.
QString builtFile(const QString &name);

// Runs the event loop until the condition holds; false if it still does not after a generous while.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

} // namespace test

// Follows a test class, which is named after its file.
#define KAMRO_TEST(Class)                     \
    static const bool is##Class##Registered = \
        test::registerClass(#Class, [] { return std::make_unique<Class>(); });
