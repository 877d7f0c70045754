#pragma once

#include "kit/reflections/ValueObject.h"

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace kit {

template<class T>
using Items = std::vector<std::shared_ptr<T>>;

// What QML and reflection see of an ObservableList: rows with the one role "item".
class ObservableListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int ITEM_ROLE = Qt::UserRole;

    virtual int count() const = 0;
    bool isEmpty() const { return count() == 0; }

    virtual const QMetaObject &elementType() const = 0;
    virtual ValueObject *objectAt(int row) const = 0;
    // Objects that are not of the element type are left out.
    virtual void assignObjects(const Items<ValueObject> &objects) = 0;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // The notice "HARD_REFRESH": whoever shows the list scrolls to its newest item.
    void hardRefresh();

protected:
    // A view lets go of a removed row's delegate only at its next frame; until then the item must live.
    void keepForViews(std::shared_ptr<void> items);

private:
    mutable bool m_isShown = false;
};

// The one list that views bind to. It announces every change by rows, a run of rows at once, and never
// resets.
template<class T>
class ObservableList : public ObservableListModel
{
public:
    using Item = std::shared_ptr<T>;

    int count() const override { return int(m_items.size()); }
    const Items<T> &items() const { return m_items; }
    const Item &at(int row) const { return m_items.at(row); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    int indexOf(const T *item) const
    {
        const auto found = std::ranges::find(m_items, item, &Item::get);
        return found != end() ? int(found - begin()) : -1;
    }

    // The first item that `matches(const T &)`, or null.
    Item find(auto matches) const
    {
        const auto found = std::ranges::find_if(m_items, [&](const Item &item) { return matches(*item); });
        return found != end() ? *found : nullptr;
    }

    void append(Item item) { insert(count(), std::move(item)); }
    void append(const Items<T> &items) { insert(count(), items); }
    void insert(int row, Item item) { insert(row, Items<T>{std::move(item)}); }

    void insert(int row, const Items<T> &items)
    {
        if (items.empty())
            return;
        beginInsertRows({}, row, row + int(items.size()) - 1);
        m_items.insert(m_items.begin() + row, items.begin(), items.end());
        endInsertRows();
        emit countChanged();
    }

    void removeAt(int row, int length = 1)
    {
        if (length == 0)
            return;
        const auto first = m_items.begin() + row;
        auto removed = std::make_shared<Items<T>>(first, first + length);
        beginRemoveRows({}, row, row + length - 1);
        m_items.erase(first, first + length);
        endRemoveRows();
        emit countChanged();
        keepForViews(std::move(removed));
    }

    // Removes every item that `matches(const T &)`, and answers how many there were.
    int removeIf(auto matches)
    {
        const int before = count();
        for (int last = count() - 1; last >= 0; --last) {
            int length = 0;
            for (; last >= 0 && matches(*m_items[last]); --last)
                ++length;
            removeAt(last + 1, length);
        }
        return before - count();
    }

    void clear() { removeAt(0, count()); }

    void assign(Items<T> items)
    {
        if (items == m_items)
            return;
        clear();
        append(items);
    }

    const QMetaObject &elementType() const override { return T::staticMetaObject; }
    ValueObject *objectAt(int row) const override { return at(row).get(); }

    void assignObjects(const Items<ValueObject> &objects) override
    {
        Items<T> items;
        for (const auto &object : objects) {
            if (auto item = std::dynamic_pointer_cast<T>(object))
                items.push_back(std::move(item));
        }
        assign(std::move(items));
    }

private:
    Items<T> m_items;
};

} // namespace kit
