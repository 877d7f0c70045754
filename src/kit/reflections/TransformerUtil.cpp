/*
 * Converts JSON rows to value objects and back, and copies one value object into another, by the
 * descriptors that ReflectionUtil gives. A row enters at createItemByClass(), which makes the
 * object; populateItem() then matches members to fields and hands them to fill() and assign(),
 * which come back here for nested objects and lists. Copies between objects go through copy(),
 * whose Nested argument decides whether nested objects are shared or cloned, or through copyAs()
 * for plain values. toJson() walks the same descriptors in the other direction.
 */
#include "kit/reflections/TransformerUtil.h"

#include "kit/reflections/BaseVO.h"
#include "kit/reflections/ReflectionUtil.h"
#include "platform/Context.h"

#include <QJsonArray>

#include <stdexcept>

namespace kit {

namespace {

using Field = PropertyDescriptorVO;
using enum Field::Kind;

struct DateParser : platform::Service<DateParser>
{
    TransformerUtil::DateParseFunction parse = [](const QString &text) {
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    };
};

// Makes an object by its default constructor; create() gives null for a class without one. The
// cast from a void pointer needs ValueObject to lie at the very start of the object.
std::shared_ptr<ValueObject> instantiate(const QMetaObject &type)
{
    auto *object = static_cast<ValueObject *>(type.metaType().create());
    if (!object)
        throw std::logic_error(std::string(type.className()) + " cannot be made without arguments");
    // Taking ownership here is also what makes shared_from_this() work on the new object.
    return std::shared_ptr<ValueObject>(object);
}

// The setter reads the memory as the property's own type and nothing is converted, so T must match
// that type exactly. This is why assign() casts to quint32 for an unsigned field.
template<class T>
void write(ValueObject &item, const Field &field, T value)
{
    field.access(item, QMetaObject::WriteProperty, &value);
}

template<class T>
T *read(const ValueObject &item, const Field &field)
{
    return qobject_cast<T *>(field.property.read(&item).value<QObject *>());
}

void assign(ValueObject &item, const Field &field, const QJsonValue &value, bool skipTransient)
{
    switch (field.kind) {
    case Text:
        return write(item, field, toText(value));
    case Number:
        return write(item, field, toNumber(value));
    case Int:
        return write(item, field, toInt32(toNumber(value)));
    case UnsignedInt:
        // A negative int wraps around: -1 is stored as 4294967295.
        return write(item, field, quint32(toInt32(toNumber(value))));
    case Boolean:
        return write(item, field, toBoolean(value));
    case Date:
        // Anything but a string, null included, overwrites the field with an invalid date.
        return write(item, field,
                     value.isString() ? DateParser::instance().parse(value.toString()) : QDateTime());
    case Object: {
        const QMetaObject &type = *field.property.metaType().metaObject();
        // This is null when the value is no JSON object, and the cast below also gives null for an
        // object of an unrelated class. The local pointer keeps the object alive only through the
        // setter call.
        const auto object = TransformerUtil::createItemByClass(value, type, skipTransient);
        return write(item, field, type.cast(object.get()));
    }
    case List: {
        // The list is filled in place and must exist already, as its element type decides what the
        // rows become. A value that is neither array nor object yields no rows.
        auto *list = read<ObservableListModel>(item, field);
        return list->assignObjects(
            TransformerUtil::createArrayByElementClass(value, list->elementType(), skipTransient));
    }
    case Other:
        // Qt converts the variant to the property's type; if it cannot, the field keeps its value.
        field.property.write(&item, value.toVariant());
    }
}

// Whether a field's default takes the place of this value, judged by what the value converts to.
bool isEmptyFor(const Field &field, const QJsonValue &value)
{
    switch (field.kind) {
    case Number:
        return std::isnan(toNumber(value));
    case Text:
        return toText(value).isEmpty();
    // An integer has no NaN to mark a missing value, so 0 counts as empty. With a default of "5",
    // a 0 in the row becomes 5 here but stays 0 in a Number field.
    case Int:
    case UnsignedInt:
        return toInt32(toNumber(value)) == 0;
    default:
        return !toBoolean(value);
    }
}

void fill(ValueObject &item, const Field &field, QJsonValue value, bool skipTransient)
{
    // The text is parsed before the default is considered, so that both the test for emptiness and
    // assign() see the value inside it. Text that fails to parse throws, which leaves the fields
    // after this one unset.
    if (field.isSerialized && value.isString()) {
        value = parseJson(value.toString().toUtf8());
        if (value.isUndefined())
            throw std::runtime_error("The text of " + field.name.toStdString() + " is not JSON");
    }
    if (field.defaultValue && isEmptyFor(field, value))
        value = *field.defaultValue;
    if (!value.isUndefined())
        assign(item, field, value, skipTransient);
}

void initialize(ValueObject &item, const Field &field, const QJsonObject &source)
{
    // The variant is made with the property's type so that the method has fitting memory to return
    // into. describeProperty() has already checked that the two types agree.
    QVariant value(field.property.metaType());
    field.initializer.invoke(&item, QGenericReturnArgument(value.typeName(), value.data()),
                             Q_ARG(QJsonObject, source));
    field.property.write(&item, value);
}

enum class Nested { Shared, Cloned };

void copy(ValueObject &item, const Field &field, const QVariant &value, Nested nested)
{
    const auto take = [nested](ValueObject *object) {
        // clone() takes a reference, so a null object goes to shared() in either mode.
        return object && nested == Nested::Cloned ? TransformerUtil::clone(*object) : shared(object);
    };

    if (field.kind == Object) {
        const auto object = take(qobject_cast<ValueObject *>(value.value<QObject *>()));
        // write() checks no types, so the cast turns an object of another class into null.
        write(item, field, field.property.metaType().metaObject()->cast(object.get()));
    } else if (field.kind == List) {
        const auto *source = value.value<ObservableListModel *>();
        // The target keeps its own list and receives only the elements, so two items do not come
        // to share one list. If the source value is not a list, the target is assigned an empty
        // set.
        Items<ValueObject> objects;
        for (int row = 0; source && row < source->count(); ++row)
            objects.push_back(take(source->objectAt(row)));
        read<ObservableListModel>(item, field)->assignObjects(objects);
    } else {
        field.property.write(&item, value);
    }
}

// Moves a value by raw access, so T must be the property's exact type and the source must be of
// the class that declares it; copyFields() checks the latter. The const_cast is needed because
// reading and writing share one entry point that takes a mutable object.
template<class T>
void copyAs(ValueObject &item, const Field &field, const ValueObject &source)
{
    T value{};
    field.access(const_cast<ValueObject &>(source), QMetaObject::ReadProperty, &value);
    write(item, field, std::move(value));
}

// A null result means that toJson() leaves the field out. An empty list gives an empty array,
// which is kept.
QJsonValue valueToJson(const ValueObject &item, const Field &field)
{
    const QVariant value = field.property.read(&item);
    switch (field.kind) {
    case Text:
        // Only a null string is left out; an empty one is written as "".
        return value.toString().isNull() ? QJsonValue() : value.toString();
    case Number:
        return std::isnan(value.toDouble()) ? QJsonValue() : value.toDouble();
    case Date:
        // Dates are written in UTC: 09:41 at +02:00 becomes 07:41 with a "Z".
        return value.toDateTime().isValid() ? value.toDateTime().toUTC().toString(Qt::ISODateWithMs)
                                            : QJsonValue();
    case Object: {
        const auto *object = read<ValueObject>(item, field);
        return object ? TransformerUtil::toJson(*object) : QJsonValue();
    }
    case List: {
        const auto *list = read<ObservableListModel>(item, field);
        QJsonArray rows;
        for (int row = 0; row < list->count(); ++row)
            rows << TransformerUtil::toJson(*list->objectAt(row));
        return rows;
    }
    default:
        return QJsonValue::fromVariant(value);
    }
}

} // namespace

void TransformerUtil::setDateParseFunction(DateParseFunction parse)
{
    DateParser::instance().parse = std::move(parse);
}

std::shared_ptr<ValueObject> TransformerUtil::createItemByClass(const QJsonValue &source,
                                                                const QMetaObject &type, bool skipTransient)
{
    if (!source.isObject())
        return nullptr;

    const QJsonObject row = source.toObject();
    std::shared_ptr<ValueObject> item = instantiate(type);
    // The first object serves to ask which class the row calls for. If that is another class, it
    // is dropped and a new one is made, which is not asked again.
    if (const auto *reflective = qobject_cast<BaseVO *>(item.get())) {
        if (const QMetaObject &chosen = reflective->getItemType(row); &chosen != &type)
            item = instantiate(chosen);
    }
    populateItem(*item, row, skipTransient);
    return item;
}

Items<ValueObject> TransformerUtil::createArrayByElementClass(const QJsonValue &source,
                                                              const QMetaObject &elementType,
                                                              bool skipTransient)
{
    Items<ValueObject> items;
    const auto convert = [&](const auto &elements) {
        // Iterating a QJsonObject gives its values in the order of their keys. Elements that are
        // no objects are dropped, so later items move up: an object, a null and an object give two
        // items.
        for (const QJsonValue element : elements) {
            if (auto item = createItemByClass(element, elementType, skipTransient))
                items.push_back(std::move(item));
        }
    };
    if (source.isObject())
        convert(source.toObject());
    else
        convert(source.toArray());
    return items;
}

void TransformerUtil::populateItem(ValueObject &item, const QJsonObject &source, bool skipTransient)
{
    const TypeDescription &type = ReflectionUtil::describeType(*item.metaObject());

    // One walk over the row finds each field's member; the fields are then set in their declared order.
    struct Found
    {
        qsizetype member = -1;
        int rank = std::numeric_limits<int>::max();
    };
    // One entry per property, at the same index as in the description; a member of -1 means that
    // the row has none.
    QVarLengthArray<Found, 64> found(qsizetype(type.properties.size()));
    for (auto member = source.begin(); member != source.end(); ++member) {
        const auto matches = type.matchesByMember.constFind(member.key());
        if (matches == type.matchesByMember.cend())
            continue;
        for (const auto [property, rank] : *matches) {
            // The lowest rank wins whatever the order in the row: for a field "userId" without a
            // remote name, "userId" at rank 0 beats "userid" at rank 1.
            if (rank < found[property].rank)
                found[property] = {member - source.begin(), rank};
        }
    }

    for (qsizetype index = 0; index < found.size(); ++index) {
        const Field &field = type.properties[index];
        if (field.isTransient && skipTransient)
            continue;
        // An initializer sees the whole row and comes before both member and default, so it runs
        // even when the row has no such member. A member that is present but null is still
        // assigned, whereas an absent one without a default leaves the field alone.
        if (field.initializer.isValid())
            initialize(item, field, source);
        else if (found[index].member >= 0)
            fill(item, field, *(source.begin() + found[index].member), skipTransient);
        else if (field.defaultValue)
            assign(item, field, *field.defaultValue, skipTransient);
    }
}

void TransformerUtil::populateItem(ValueObject &item, const ValueObject &source, bool skipTransient)
{
    for (const Field &field : ReflectionUtil::getProperties(*item.metaObject())) {
        if (field.isTransient && skipTransient)
            continue;
        // The lookup goes by name, so the source may be of an unrelated class; a name it lacks
        // gives an invalid variant.
        const QVariant value = source.property(field.property.name());
        // The default replaces an empty value as well as a missing one, by the same test as for
        // rows.
        if (field.defaultValue && (!value.isValid() || isEmptyFor(field, QJsonValue::fromVariant(value))))
            assign(item, field, *field.defaultValue, skipTransient);
        else if (value.isValid())
            copy(item, field, value, Nested::Cloned);
    }
}

void TransformerUtil::synchronize(ValueObject &item, const ValueObject &source)
{
    for (const Field &field : ReflectionUtil::getProperties(*item.metaObject())) {
        // An invalid variant means that the source lacks the field, which then stays as it is. A
        // null object is a valid variant and is copied.
        if (const QVariant value = source.property(field.property.name()); value.isValid())
            copy(item, field, value, Nested::Shared);
    }
}

bool TransformerUtil::copyFields(ValueObject &item, const ValueObject &source)
{
    // The raw reads in copyAs() depend on this check. A source of a derived class passes, but only
    // the fields of the item's own class are copied.
    if (!source.metaObject()->inherits(item.metaObject()))
        return false;

    for (const Field &field : ReflectionUtil::getProperties(*item.metaObject())) {
        if (!field.isCopied)
            continue;
        // These kinds each stand for one fixed C++ type, so they can skip the QVariant. The
        // others, integers included, go through copy().
        if (field.kind == Text)
            copyAs<QString>(item, field, source);
        else if (field.kind == Number)
            copyAs<double>(item, field, source);
        else if (field.kind == Boolean)
            copyAs<bool>(item, field, source);
        else if (field.kind == Date)
            copyAs<QDateTime>(item, field, source);
        else
            copy(item, field, field.property.read(&source), Nested::Shared);
    }
    return true;
}

std::shared_ptr<ValueObject> TransformerUtil::clone(const ValueObject &source)
{
    // The class is taken from the object itself, so a subclass instance stays one. Nested objects
    // are cloned in turn, which ends only if they form no cycle.
    const std::shared_ptr<ValueObject> item = instantiate(*source.metaObject());
    populateItem(*item, source, false);
    return item;
}

QJsonObject TransformerUtil::toJson(const ValueObject &item)
{
    QJsonObject row;
    for (const Field &field : ReflectionUtil::getProperties(*item.metaObject())) {
        if (field.isTransient)
            continue;
        if (const QJsonValue value = valueToJson(item, field); !value.isNull())
            row.insert(field.name, value);
    }
    return row;
}

} // namespace kit
