#pragma once

#include "kit/reflections/TransformerUtil.h"
#include "model/vo/BaseVO.h"

#include <QJsonArray>
#include <QSet>

#include <stdexcept>

// Lookups and merges over lists of value objects. A `key` is a getter, such as &RoomVO::courseId.
// A merge keeps the objects that views are bound to, and fills them with what is fresh.
class CollectionUtil
{
    template<class T, class Getter>
    using KeyOf = std::invoke_result_t<Getter, const T &>;
    using IdGetter = decltype(&BaseIdVO::id);

public:
    enum class Missing { Remove, Keep };

    CollectionUtil() = delete;

    // The first item with that key, or null. The number 12 and the text "12" are the same key.
    template<class T, class Getter = IdGetter>
    static std::shared_ptr<T> getObjectById(const kit::ObservableList<T> &list, const QJsonValue &value,
                                            Getter key = &BaseIdVO::id)
    {
        const auto wanted = toKey<KeyOf<T, Getter>>(value);
        return list.find([&](const T &item) { return std::invoke(key, item) == wanted; });
    }

    template<class T>
    static void removeItemById(kit::ObservableList<T> &list, const QString &id, bool throwWhenMissing = true)
    {
        if (const auto item = getObjectById(list, id))
            list.removeAt(list.indexOf(item.get()));
        else if (throwWhenMissing)
            throw std::out_of_range("Item not found " + id.toStdString());
    }

    // Never below 0. Like the next, it throws at a value that is no whole number of 32 bits.
    template<class T>
    static int getMaxParameterByProperty(const kit::ObservableList<T> &list, auto property)
    {
        int largest = 0;
        for (const auto &item : list)
            largest = std::max(largest, toWhole(std::invoke(property, item)));
        return largest;
    }

    // 0 for an empty list.
    template<class T>
    static int getMinParameterByProperty(const kit::ObservableList<T> &list, auto property)
    {
        int smallest = list.isEmpty() ? 0 : std::numeric_limits<int>::max();
        for (const auto &item : list)
            smallest = std::min(smallest, toWhole(std::invoke(property, item)));
        return smallest;
    }

    // The held object whose key is the row's member `rowKey`, refilled, or else a new one. Null for no row.
    template<class T, class Getter>
    static std::shared_ptr<T> convertObjectToVO(const QJsonValue &row, const kit::ObservableList<T> &held,
                                                Getter key, const QString &rowKey)
    {
        return row.isObject() ? fill(getObjectById(held, row[rowKey], key), row) : nullptr;
    }

    // The same for each row, with one object for each key. It adds nothing to `held`.
    template<class T, class Getter>
    static kit::Items<T> getVOCollection(const QJsonValue &rows, const kit::ObservableList<T> &held,
                                         Getter key, const QString &rowKey)
    {
        using Key = KeyOf<T, Getter>;
        const auto heldByKey = index(held, key);
        QSet<Key> taken;
        kit::Items<T> items;
        for (const QJsonValue row : rows.toArray()) {
            if (!row.isObject())
                continue;
            auto item = fill(kit::shared(heldByKey.value(toKey<Key>(row[rowKey]))), row);
            if (const Key itemKey = std::invoke(key, item); !taken.contains(itemKey)) {
                taken.insert(itemKey);
                items.push_back(std::move(item));
            }
        }
        return items;
    }

    // Items that stay keep their places and take the fresh fields; new ones follow, in the source's order.
    template<class T, class Getter = IdGetter>
    static void syncCollections(kit::ObservableList<T> &target, const kit::Items<T> &source,
                                Getter key = &BaseIdVO::id, Missing missing = Missing::Remove)
    {
        if (missing == Missing::Remove && !target.isEmpty()) {
            const auto fresh = index(source, key);
            target.removeIf([&](const T &item) { return !fresh.contains(std::invoke(key, item)); });
        }

        target.append(takeOverKnown(target, source, key));
    }

    // Items that `held` knows take the fresh fields in place; the others are answered, in the source's order
    // and each key once, for the caller to put where they belong.
    template<class T, class Getter>
    static kit::Items<T> takeOverKnown(const kit::ObservableList<T> &held, const kit::Items<T> &source,
                                       Getter key)
    {
        auto known = index(held, key);
        kit::Items<T> added;
        for (const auto &item : source) {
            T *&same = known[std::invoke(key, item)];
            if (!same)
                same = added.emplace_back(item).get();
            else if (same != item.get())
                same->copyProperties(*item);
        }
        return added;
    }

    // For a reply that lists older items newest first: those that `held` does not know go in backwards, at
    // `row`, and the known ones take the fresh fields in place.
    template<class T, class Getter>
    static void insertOlder(kit::ObservableList<T> &held, const kit::Items<T> &older, Getter key, int row = 0)
    {
        kit::Items<T> added = takeOverKnown(held, older, key);
        std::ranges::reverse(added);
        held.insert(row, added);
    }

private:
    template<class Key>
    static Key toKey(const QJsonValue &value)
    {
        if constexpr (std::is_same_v<Key, QString>)
            return kit::toText(value);
        else if constexpr (std::is_same_v<Key, int>)
            return kit::toInt32(kit::toNumber(value));
        else
            return kit::toNumber(value);
    }

    static int toWhole(double value)
    {
        if (kit::toInt32(value) != value)
            throw std::domain_error("Invalid property format");
        return int(value);
    }

    // The first item of each key.
    template<class List, class Getter, class T = std::ranges::range_value_t<List>::element_type>
    static QHash<KeyOf<T, Getter>, T *> index(const List &items, Getter key)
    {
        QHash<KeyOf<T, Getter>, T *> byKey;
        byKey.reserve(std::ranges::ssize(items));
        for (const auto &item : items) {
            if (T *&first = byKey[std::invoke(key, item)]; !first)
                first = item.get();
        }
        return byKey;
    }

    template<class T>
    static std::shared_ptr<T> fill(std::shared_ptr<T> item, const QJsonValue &row)
    {
        if (!item)
            item = std::make_shared<T>();
        kit::TransformerUtil::populateItem(*item, row.toObject());
        item->update();
        return item;
    }
};
