#pragma once

#include "model/vo/room/RoomVO.h"

#include <QConcatenateTablesProxyModel>

// A room's members as one list for a view: those in its current space, then those outside it.
class MembersModel : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    KIT_OBJECT_FIELD(RoomVO, room, setRoom)

public:
    explicit MembersModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

private:
    void followRoom();
};
