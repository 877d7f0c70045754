#pragma once

#include "kit/collections/ObservableList.h"

#include <QSortFilterProxyModel>

namespace kit {

// What QML sees of a FilteredList.
class FilteredListModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    FilteredListModel();

    int count() const { return rowCount(); }
    // Applies the filter and the order again, after fields that they read have changed.
    void refresh();

signals:
    void countChanged();

private:
    bool isInOrder() const;
};

// A filtered and ordered view of an ObservableList. It follows the list's insertions and removals by itself.
template<class T>
class FilteredList : public FilteredListModel
{
public:
    using Filter = std::function<bool(const T &)>;
    using Order = std::function<bool(const T &, const T &)>;

    // The filter and the order may each be empty.
    FilteredList(ObservableList<T> &source, Filter filter, Order order = {})
        : m_source(source)
        , m_filter(std::move(filter))
        , m_order(std::move(order))
    {
        setSourceModel(&source);
        if (m_order)
            sort(0);
    }

    const std::shared_ptr<T> &at(int row) const { return m_source.at(mapToSource(index(row, 0)).row()); }

    Items<T> items() const
    {
        Items<T> items;
        for (int row = 0; row < count(); ++row)
            items.push_back(at(row));
        return items;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        return !m_filter || m_filter(*m_source.at(row));
    }

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        return m_order && m_order(*m_source.at(left.row()), *m_source.at(right.row()));
    }

private:
    const ObservableList<T> &m_source;
    Filter m_filter;
    Order m_order;
};

} // namespace kit
