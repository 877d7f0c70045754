#pragma once

#include <QHash>
#include <QMetaProperty>
#include <QVarLengthArray>

#include <optional>
#include <vector>

namespace kit {

// One property that reflection can fill, with what its annotations (see Field.h) say.
struct PropertyDescriptorVO
{
    enum class Kind { Text, Number, Int, UnsignedInt, Boolean, Date, Object, List, Other };

    // Reads or writes a value of the property's very type, without a QVariant or a walk up the base classes.
    void access(QObject &object, QMetaObject::Call call, void *value) const
    {
        void *arguments[] = {value, nullptr};
        property.enclosingMetaObject()->d.static_metacall(&object, call, indexInClass, arguments);
    }

    QMetaProperty property;
    int indexInClass;
    Kind kind;
    QString name;
    QString remoteName;
    QMetaMethod initializer;
    std::optional<QString> defaultValue;
    bool isTransient;
    bool isCopied;
    bool isSerialized;
};

// The reflectable properties of a class, inherited ones first, and the members of a row that can fill them.
struct TypeDescription
{
    struct Match
    {
        int property; // an index into `properties`
        int rank;     // of the members that a row has, the one of the lowest rank counts
    };

    std::vector<PropertyDescriptorVO> properties;
    QHash<QString, QVarLengthArray<Match, 2>> matchesByMember;
};

class ReflectionUtil
{
public:
    ReflectionUtil() = delete;

    // Worked out once for each class.
    static const TypeDescription &describeType(const QMetaObject &type);
    static const std::vector<PropertyDescriptorVO> &getProperties(const QMetaObject &type)
    {
        return describeType(type).properties;
    }
};

} // namespace kit
