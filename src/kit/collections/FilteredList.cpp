#include "kit/collections/FilteredList.h"

namespace kit {

FilteredListModel::FilteredListModel()
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &FilteredListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FilteredListModel::countChanged);
}

void FilteredListModel::refresh()
{
    invalidateRowsFilter();
    // Sorting makes a view build all of its rows again, so it is done only when it changes something.
    if (!isInOrder())
        invalidate();
}

bool FilteredListModel::isInOrder() const
{
    for (int row = 1; row < count(); ++row) {
        if (lessThan(mapToSource(index(row, 0)), mapToSource(index(row - 1, 0))))
            return false;
    }
    return true;
}

} // namespace kit

#include "moc_FilteredList.cpp"
