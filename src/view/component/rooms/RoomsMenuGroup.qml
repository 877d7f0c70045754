import QtQuick
import QtQuick.Layouts
import Kamro

// The side menu of the rooms screen: who is signed in, and what concerns their account.
ColumnLayout {
    id: root

    property alias avatar: picture.userAvatar
    property alias userName: name.text
    property alias userLocation: location.text

    signal profile
    signal help
    signal logout

    spacing: 0

    UserWallIcon {
        id: picture

        size: 64
        Layout.margins: 20
        Layout.topMargin: 28
        Layout.bottomMargin: 14
    }

    TitleLabel {
        id: name

        objectName: "userName"
        color: Theme.lightInk
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
    }

    SecondaryLabel {
        id: location

        color: Theme.faintInk
        Layout.fillWidth: true
        Layout.margins: 20
        Layout.topMargin: 4
    }

    PanelSeparator {
        Layout.bottomMargin: 8
    }

    CustomIconButtonSkin {
        objectName: "profile"
        text: Texts.get("RoomsView.menu.profile")
        iconSource: MenuAssets.PROFILE_SETTINGS_ICON
        onClicked: root.profile()
    }

    CustomIconButtonSkin {
        objectName: "help"
        text: Texts.get("RoomsView.menu.help")
        iconSource: MenuAssets.HELP_ICON
        onClicked: root.help()
    }

    Item {
        Layout.fillHeight: true
    }

    CustomIconButtonSkin {
        objectName: "logout"
        implicitHeight: 52
        isShowShadow: true
        text: Texts.get("RoomsView.menu.logOut")
        iconSource: Icons.logoutMenuIcon
        onClicked: root.logout()
    }
}
