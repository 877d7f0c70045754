/*
 * Chains the room's two member lists and rebuilds the chain whenever the room changes.
 */
#include "model/vo/room/MembersModel.h"

MembersModel::MembersModel(QObject *parent)
    : QConcatenateTablesProxyModel(parent)
{
    connect(this, &MembersModel::roomChanged, this, &MembersModel::followRoom);
}

QHash<int, QByteArray> MembersModel::roleNames() const
{
    return {{kit::ObservableListModel::ITEM_ROLE, "item"}};
}

void MembersModel::followRoom()
{
    // sourceModels() returns a list by value, so removing models does not disturb the loop.
    for (QAbstractItemModel *members : sourceModels())
        removeSourceModel(members);
    if (m_room) {
        addSourceModel(&m_room->usersInSpace());
        addSourceModel(&m_room->usersOutSpace());
    }
}

#include "moc_MembersModel.cpp"
