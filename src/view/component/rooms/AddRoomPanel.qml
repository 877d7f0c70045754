import QtQuick
import Kamro

// The two ways to a new room, on a panel that unrolls from the title bar.
Rectangle {
    id: root

    property bool isOpened: false
    property bool canClose: true

    signal addRoom
    signal joinRoom
    signal closeRequested

    height: isOpened ? entries.height + 2 * entries.anchors.bottomMargin : 0
    visible: height > 0
    clip: true
    color: Theme.inset

    Behavior on height {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    Row {
        id: entries

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8

        Entry {
            objectName: "addRoom"
            icon: RoomAssets.ADD_GROUP_ICON
            title: Texts.get("RoomsView.menu.addNewKamro")
            onClicked: root.addRoom()
        }

        Entry {
            objectName: "goToJoinRoom"
            icon: RoomAssets.JOIN_GROUP_ICON
            title: Texts.get("RoomsView.menu.joinRoom")
            onClicked: root.joinRoom()
        }

        Entry {
            objectName: "closeGroupMenu"
            visible: root.canClose
            icon: RoomAssets.CLOSE_GROUP_MENU_ICON
            title: Texts.get("RoomsView.menu.close")
            onClicked: root.closeRequested()
        }
    }

    Separator {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    component Entry: IconnedLabel {
        width: Math.min(112, Math.floor((Window.width - 24) / 3))
    }
}
