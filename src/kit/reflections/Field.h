#pragma once

#include <QObject>

#include <cmath>
#include <memory>
#include <utility>

// Observable fields and their annotations, one line each, at the head of a class:
//
//     KIT_FIELD(QString, courseName, setCourseName)
//     KIT_FIELD(double, courseSubjectId, setCourseSubjectId, kit::UNSET)
//     KIT_WIRE_FIELD("ClientId", QString, creatorId, setCreatorId)
//     KIT_OBJECT_FIELD(WallGroupVO, currentGroup, setCurrentGroup)
//     KIT_TRANSIENT(currentGroup)
//
// A field `name` is a property with a getter name(), a setter, a signal nameChanged() and a member m_name.

namespace kit {

// Stores a value that differs from the one held, and says whether it did. NaN equals NaN.
template<class T>
bool assignIfChanged(T &field, const T &value)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(field) && std::isnan(value))
            return false;
    }
    if (field == value)
        return false;
    field = value;
    return true;
}

// Shares the ownership of a value object that arrived as a plain pointer, as all do from QML.
template<class T>
std::shared_ptr<T> shared(T *object)
{
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

} // namespace kit

// clang-format off
#define KIT_FIELD(Type, name, setter, ...) \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed) \
public: \
    Type name() const { return m_##name; } \
    void setter(const Type &value) { if (kit::assignIfChanged(m_##name, value)) emit name##Changed(); } \
    Q_SIGNAL void name##Changed(); \
private: \
    Type m_##name{__VA_ARGS__};

// A field that other properties are derived from: the method or signal `follow()` runs after each change.
// Unlike a connection, it costs nothing when the object is made.
#define KIT_SOURCE_FIELD(follow, Type, name, setter, ...) \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed) \
public: \
    Type name() const { return m_##name; } \
    void setter(const Type &value) \
    { \
        if (kit::assignIfChanged(m_##name, value)) { \
            follow(); \
            emit name##Changed(); \
        } \
    } \
    Q_SIGNAL void name##Changed(); \
private: \
    Type m_##name{__VA_ARGS__};

// A field that holds a value object, which is shared in C++ and a plain pointer in QML.
// The object that is replaced lives until the bindings have moved on.
#define KIT_OBJECT_FIELD(Class, name, setter, ...) \
    Q_PROPERTY(Class *name READ name##Pointer WRITE setter##Pointer NOTIFY name##Changed) \
public: \
    std::shared_ptr<Class> name() const { return m_##name; } \
    void setter(std::shared_ptr<Class> value) \
    { \
        m_##name.swap(value); \
        if (m_##name != value) \
            emit name##Changed(); \
    } \
    Q_SIGNAL void name##Changed(); \
private: \
    Class *name##Pointer() const { return m_##name.get(); } \
    void setter##Pointer(Class *value) { setter(kit::shared(value)); } \
    std::shared_ptr<Class> m_##name{__VA_ARGS__};

// A value object that its owner's constructor makes, and that is never replaced.
#define KIT_CONSTANT_OBJECT(Class, name) \
    Q_PROPERTY(Class *name READ name##Pointer CONSTANT) \
public: \
    const std::shared_ptr<Class> &name() const { return m_##name; } \
private: \
    Class *name##Pointer() const { return m_##name.get(); } \
    const std::shared_ptr<Class> m_##name;

// A kit::ObservableList that lasts as long as its owner. It is made on first use: most cards never need theirs.
#define KIT_LIST_FIELD(Class, name) \
    Q_PROPERTY(kit::ObservableListModel *name READ name##Model CONSTANT) \
public: \
    kit::ObservableList<Class> &name() const \
    { \
        if (!m_##name) \
            m_##name = std::make_unique<kit::ObservableList<Class>>(); \
        return *m_##name; \
    } \
private: \
    kit::ObservableListModel *name##Model() const { return &name(); } \
    mutable std::unique_ptr<kit::ObservableList<Class>> m_##name;

// Annotations for the transformer. A subclass may annotate a field that it inherits.

// The member of a row that is tried first.
#define KIT_REMOTE_NAME(name, remoteName) Q_CLASSINFO("remoteName:" #name, remoteName)
// The value, as text, when a row lacks the member or gives an empty one.
#define KIT_DEFAULT(name, text) Q_CLASSINFO("defaultValue:" #name, text)
// Computed from the whole row by `Q_INVOKABLE Type method(const QJsonObject &)`.
#define KIT_INITIALIZER(name, method) Q_CLASSINFO("initializer:" #name, #method)
// Never read from a row.
#define KIT_TRANSIENT(name) Q_CLASSINFO("Transient:" #name, "")
// Read from a row, but left out by TransformerUtil::copyFields().
#define KIT_NOT_COPIED(name) Q_CLASSINFO("NotCopied:" #name, "")
// Never touched by reflection at all.
#define KIT_IGNORED(name) Q_CLASSINFO("Ignored:" #name, "")
// A text in the row is JSON, to be parsed first.
#define KIT_SERIALIZED(name) Q_CLASSINFO("Serialized:" #name, "")

#define KIT_WIRE_FIELD(remoteName, Type, name, setter, ...) \
    KIT_REMOTE_NAME(name, remoteName) KIT_FIELD(Type, name, setter, __VA_ARGS__)
#define KIT_TRANSIENT_FIELD(Type, name, setter, ...) \
    KIT_TRANSIENT(name) KIT_FIELD(Type, name, setter, __VA_ARGS__)
// clang-format on
