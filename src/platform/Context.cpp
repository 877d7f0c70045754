/*
 * Builds each object at its first request, returns the same one afterwards and destroys them
 * newest first. obtain() works on the one live context, which the constructor records and the
 * destructor clears. A null entry in m_objects marks an object that is still being built.
 */
#include "platform/Context.h"

namespace platform {

namespace {
Context *current = nullptr;
}

Context::Context()
{
    if (current)
        qFatal("There is a context already");
    current = this;
}

Context::~Context()
{
    // A destructor may still ask for other objects, so each one leaves the tables before it goes.
    while (!m_owned.empty()) {
        const auto [key, object] = std::move(m_owned.back());
        m_owned.pop_back();
        m_objects.erase(key);
    }
    current = nullptr;
}

void *Context::obtain(Key key, const Factory &construct)
{
    if (!current)
        qFatal("%s is needed outside of a context", key->name());

    if (const auto [entry, isNew] = current->m_objects.try_emplace(key, nullptr); !isNew) {
        if (!entry->second)
            qFatal("%s is needed by its own constructor", key->name());
        return entry->second;
    }

    const auto provided = current->m_factories.find(key);
    const Factory &factory = provided != current->m_factories.end() ? provided->second : construct;
    if (!factory)
        qFatal("Nothing provides %s", key->name());

    const std::shared_ptr<void> object = factory();
    // Recorded only once built, so whatever its constructor asked for stands earlier in m_owned
    // and outlives it.
    current->m_owned.emplace_back(key, object);
    return current->m_objects[key] = object.get();
}

} // namespace platform
