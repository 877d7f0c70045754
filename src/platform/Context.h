#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

// Owns everything that exists once in a run: the device's services and the application's singletons.
// main(), or a test, creates one. Each object is made on first use, and they go in reverse order.
class Context
{
public:
    Context();
    virtual ~Context();
    Q_DISABLE_COPY_MOVE(Context)

    // Chooses the implementation of an interface, before its first use.
    template<class Interface, class Implementation>
    void provide()
    {
        m_factories[keyOf<Interface>()] = [] { return std::shared_ptr<Interface>(new Implementation); };
    }

    template<class T>
    static T &get()
    {
        Factory construct;
        if constexpr (!std::is_abstract_v<T>)
            construct = [] { return std::shared_ptr<T>(new T); };
        return *static_cast<T *>(obtain(keyOf<T>(), construct));
    }

private:
    using Key = const std::type_info *;
    using Factory = std::function<std::shared_ptr<void>()>;

    template<class T>
    static Key keyOf()
    {
        return &typeid(T);
    }

    static void *obtain(Key key, const Factory &construct);

    std::unordered_map<Key, Factory> m_factories;
    std::unordered_map<Key, void *> m_objects; // null while an object is being constructed
    std::vector<std::pair<Key, std::shared_ptr<void>>> m_owned;
};

// The base of each of the device's interfaces.
template<class Interface>
class Service
{
public:
    virtual ~Service() = default;

    static Interface &instance() { return Context::get<Interface>(); }
};

} // namespace platform
