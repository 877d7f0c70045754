/*
 * Runs work and turns what it throws into the caught() signal, with the type's readable name and,
 * for a std::exception, its message.
 */
#include "platform/UncaughtErrors.h"

#include <cxxabi.h>

namespace platform {

namespace {

QString nameOf(const std::type_info &type)
{
    // __cxa_demangle() allocates with malloc(), hence free(). It returns null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

} // namespace

bool UncaughtErrors::guard(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        emit instance().caught(nameOf(typeid(error)), error.what());
    } catch (...) {
        emit instance().caught(nameOf(*abi::__cxa_current_exception_type()), {});
    }
    return false;
}

} // namespace platform

#include "moc_UncaughtErrors.cpp"
