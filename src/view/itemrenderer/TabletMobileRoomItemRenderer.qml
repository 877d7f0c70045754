import QtQuick
import Kamro

// A room's tile in the rooms grid.
IconnedLabel {
    id: root

    required property RoomVO item
    readonly property int memberCount: (item?.numberOfStudentsRegister ?? 0) + 1

    objectName: "selectRoom"
    iconSource: item?.imageSource ?? null
    title: item?.courseName ?? ""
    subtitle: `${memberCount} member${memberCount === 1 ? "" : "s"}`

    BorderBadgeIcon {
        objectName: "unread"
        x: parent.width - width + 2
        y: -3
        count: root.item?.courseKind ?? 0
    }
}
