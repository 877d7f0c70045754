/*
 * Turns the meta-object of a value class into a table of its fillable properties, built on first
 * request and then kept. On a miss in the cache, describeType() has describe() walk the
 * properties, while describeProperty() reads the annotations of each and kindOf() sorts its type.
 * The same walk builds the index from member names to properties, by which a row is matched in one
 * pass.
 */
#include "kit/reflections/ReflectionUtil.h"

#include "kit/collections/ObservableList.h"

#include <unordered_map>

namespace kit {

namespace {

using Kind = PropertyDescriptorVO::Kind;

Kind kindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QString:
        return Kind::Text;
    case QMetaType::Double:
        return Kind::Number;
    case QMetaType::Int:
        return Kind::Int;
    case QMetaType::UInt:
        return Kind::UnsignedInt;
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::QDateTime:
        return Kind::Date;
    }
    // Ids of pointer types are given out at run time, so they cannot be case labels.
    if (type == QMetaType::fromType<ObservableListModel *>())
        return Kind::List;
    const bool isObject = type.metaObject() && type.metaObject()->inherits(&ValueObject::staticMetaObject);
    return isObject ? Kind::Object : Kind::Other;
}

std::optional<PropertyDescriptorVO> describeProperty(const QMetaObject &type, const QMetaProperty &property)
{
    const auto annotation = [&](const QByteArray &key) -> std::optional<QString> {
        // Annotations are class infos named like "defaultValue:count". The search starts at the
        // most derived class, so a subclass can override what its base says of an inherited
        // property.
        const int index = type.indexOfClassInfo(key + ':' + property.name());
        return index < 0 ? std::nullopt : std::optional<QString>(type.classInfo(index).value());
    };

    // A list is never replaced, only filled, so it needs no setter.
    const Kind kind = kindOf(property.metaType());
    if (annotation("Ignored") || !(property.isWritable() || kind == Kind::List))
        return std::nullopt;

    QMetaMethod initializer;
    if (const auto method = annotation("initializer")) {
        // A method that is not found gives an invalid QMetaMethod, whose return type is invalid
        // too, so the one check below catches both a missing method and a wrong return type.
        initializer = type.method(type.indexOfMethod(qPrintable(*method + "(QJsonObject)")));
        if (initializer.returnMetaType() != property.metaType())
            qFatal("%s::%s cannot initialise %s", type.className(), qPrintable(*method), property.name());
    }

    return PropertyDescriptorVO{.property = property,
                                .indexInClass = property.relativePropertyIndex(),
                                .kind = kind,
                                .name = property.name(),
                                .remoteName = annotation("remoteName").value_or(property.name()),
                                .initializer = initializer,
                                .defaultValue = annotation("defaultValue"),
                                .isTransient = annotation("Transient").has_value(),
                                .isCopied = !annotation("Transient") && !annotation("NotCopied"),
                                .isSerialized = annotation("Serialized").has_value()};
}

TypeDescription describe(const QMetaObject &type)
{
    TypeDescription description;
    // Starting past ValueObject's own properties keeps out QObject's objectName.
    for (int index = ValueObject::staticMetaObject.propertyCount(); index < type.propertyCount(); ++index) {
        const auto descriptor = describeProperty(type, type.property(index));
        if (!descriptor)
            continue;

        const QString &name = descriptor->name;
        // The position in this list is the rank. For "userId" with the remote name "user_ID" it
        // holds "user_ID", "user_id", "userId" and "UserId", ranked 0 to 3.
        QStringList members{descriptor->remoteName, descriptor->remoteName.toLower(), name,
                            name.front().toUpper() + name.sliced(1)};
        members.removeDuplicates();
        // The size is this property's index only until the push_back below, so the matches must be
        // added first.
        for (int rank = 0; rank < members.size(); ++rank)
            description.matchesByMember[members[rank]].append({int(description.properties.size()), rank});
        description.properties.push_back(*descriptor);
    }
    return description;
}

} // namespace

const TypeDescription &ReflectionUtil::describeType(const QMetaObject &type)
{
    static std::unordered_map<const QMetaObject *, TypeDescription> descriptions;

    auto known = descriptions.find(&type);
    if (known == descriptions.end())
        known = descriptions.emplace(&type, describe(type)).first;
    // The map's nodes stay put when it grows, so references handed out earlier remain valid.
    return known->second;
}

} // namespace kit
