#pragma once

#include "kit/collections/ObservableList.h"

#include <QDateTime>
#include <QJsonObject>

namespace kit {

// Turns parsed rows into value objects, and back, by the fields and annotations of their classes.
class TransformerUtil
{
public:
    using DateParseFunction = std::function<QDateTime(const QString &)>;

    TransformerUtil() = delete;

    // Until one is set, dates are read as Qt reads them.
    static void setDateParseFunction(DateParseFunction parse);

    // Null when the source is no object. A kit::BaseVO may choose another class to stand in for it.
    static std::shared_ptr<ValueObject> createItemByClass(const QJsonValue &source, const QMetaObject &type,
                                                          bool skipTransient = true);

    // The same; null as well when what stands in is no T.
    template<class T>
    static std::shared_ptr<T> create(const QJsonValue &source)
    {
        return std::dynamic_pointer_cast<T>(createItemByClass(source, T::staticMetaObject));
    }

    // The elements of an array, or the members of an object, without those that convert to null.
    template<class T>
    static Items<T> createArray(const QJsonValue &source)
    {
        Items<T> items;
        for (const auto &object : createArrayByElementClass(source, T::staticMetaObject)) {
            if (auto item = std::dynamic_pointer_cast<T>(object))
                items.push_back(std::move(item));
        }
        return items;
    }
    static Items<ValueObject> createArrayByElementClass(const QJsonValue &source,
                                                        const QMetaObject &elementType,
                                                        bool skipTransient = true);

    // A field that the row lacks takes its default, or else stays as it is.
    static void populateItem(ValueObject &item, const QJsonObject &source, bool skipTransient = true);
    // Copies the fields of the same names, and makes new objects of those that are nested.
    static void populateItem(ValueObject &item, const ValueObject &source, bool skipTransient);
    // Copies the fields of the same names as they are, transient ones included.
    static void synchronize(ValueObject &item, const ValueObject &source);
    // What a merge takes from a fresh object: the fields but those that are transient or marked as not
    // copied. False, with nothing copied, when the source is not of the item's class.
    static bool copyFields(ValueObject &item, const ValueObject &source);
    static std::shared_ptr<ValueObject> clone(const ValueObject &source);

    // The fields that are set and not transient, under their own names: a row that populateItem() reads back.
    static QJsonObject toJson(const ValueObject &item);
};

} // namespace kit
