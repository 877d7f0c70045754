#pragma once

#include "kit/reflections/ValueObject.h"

#include <any>
#include <optional>

namespace kit {

// What one command hands to the next: null, a value object or a plain value.
class Data
{
public:
    Data() = default;
    Data(std::nullptr_t) {}
    Data(ValueObject *object)
        : m_object(shared(object))
    {}
    template<std::derived_from<ValueObject> T>
    Data(std::shared_ptr<T> object)
        : m_object(std::move(object))
    {}
    Data(const QString &text)
        : m_value(text)
    {}

    template<class T>
    static Data of(T value)
    {
        Data data;
        data.m_value = std::move(value);
        return data;
    }

    bool isNull() const { return !m_object && !m_value.has_value(); }

    // The value object as a class or an interface; null when it is none such.
    template<class T>
    std::shared_ptr<T> object() const
    {
        return std::dynamic_pointer_cast<T>(m_object);
    }

    // The plain value; an empty T when it is of another type.
    template<class T>
    T value() const
    {
        const T *value = std::any_cast<T>(&m_value);
        return value ? *value : T{};
    }

private:
    std::shared_ptr<ValueObject> m_object;
    std::any m_value;
};

// How a command ends. Data, null included, replaces the follow-up's data; no value leaves that as it was
// built.
using Result = std::optional<Data>;

} // namespace kit
