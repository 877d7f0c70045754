import QtQuick
import Kamro

// What can be done with a room: its owner edits or deletes it, and the others leave it.
MenuCalloutWihoutBorderSkin {
    id: root

    property bool isSelectedRoomOwner: false

    signal editRoom
    signal leaveRoom
    signal removeRoom
    signal cancel

    onEditRoom: close()
    onLeaveRoom: close()
    onRemoveRoom: close()
    onCancel: close()

    MenuButtonSkin {
        objectName: "editRoom"
        visible: root.isSelectedRoomOwner
        text: Texts.get("communitiesSpacesCallout.editSpace")
        iconSource: Icons.edit
        onClicked: root.editRoom()
    }

    MenuButtonSkin {
        objectName: "leaveRoom"
        visible: !root.isSelectedRoomOwner
        isDestructive: true
        text: Texts.get("RoomsView.menu.leaveRoom")
        iconSource: Icons.leave
        onClicked: root.leaveRoom()
    }

    MenuButtonSkin {
        objectName: "removeRoom"
        visible: root.isSelectedRoomOwner
        isDestructive: true
        text: Texts.get("RoomsView.menu.removeRoom")
        iconSource: Icons.remove
        onClicked: root.removeRoom()
    }

    MenuButtonSkin {
        objectName: "cancel"
        text: Texts.get("BaseRoundWiteMobilePopup.button.cancel")
        iconSource: Icons.close
        onClicked: root.cancel()
    }
}
