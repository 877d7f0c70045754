import QtQuick
import Kamro

// A menu screen with a second panel, for the members, that slides in from the right.
MenuBaseView {
    id: root

    property alias usersListContent: usersGroup.panelContent
    property bool isUsersListOpened: false

    rightExtent: usersGroup.extent
    onPanelsDismissed: isUsersListOpened = false

    SidePanel {
        id: usersGroup

        objectName: "usersGroup"
        // Beside the content, not in it.
        parent: root
        isOnRight: true
        isOpened: root.isUsersListOpened
        onSwipedAway: root.dismissBySwipe()
        onEscaped: root.panelsDismissed()
    }
}
