/*
 * Serves the list's items to views one row at a time, and notes once a view has read one, since
 * only then do removed items need to outlive their removal.
 */
#include "kit/collections/ObservableList.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace kit {

int ObservableListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is itself a row, has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ObservableListModel::data(const QModelIndex &index, int role) const
{
    if (role != ITEM_ROLE || !index.isValid() || index.row() >= count())
        return {};
    m_isShown = true;
    return QVariant::fromValue<QObject *>(objectAt(index.row()));
}

QHash<int, QByteArray> ObservableListModel::roleNames() const
{
    return {{ITEM_ROLE, "item"}};
}

void ObservableListModel::keepForViews(std::shared_ptr<void> items)
{
    if (!m_isShown)
        return;
    // Frames come in real time, so this is no timer of the device's clock.
    auto *timer = new QTimer(this);
    // The lambda owns the removed items, so deleting the timer is what releases them.
    timer->callOnTimeout([timer, items = std::move(items)] { timer->deleteLater(); });
    timer->start(2s);
}

} // namespace kit

#include "moc_ObservableList.cpp"
