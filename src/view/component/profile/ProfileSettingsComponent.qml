import QtQuick
import QtQuick.Layouts
import Kamro

// The profile's avatar, which a tap replaces, and the input for the name.
FormColumn {
    id: root

    property alias userName: userNameInput.text
    property string userAvatar
    // A picked picture, which shows in place of the avatar.
    property alias userImage: picked.bitmapData

    signal userNameEdited(string name)
    signal accepted
    signal getGalleryImage
    signal getCameraImage

    padding: 20
    spacing: 6
    Component.onCompleted: userNameInput.forceActiveFocus()

    BaseButton {
        id: avatarArea

        objectName: "chooseAvatar"
        text: Texts.get("Profile.changePicture")
        implicitWidth: 160
        implicitHeight: 120
        Layout.alignment: Qt.AlignHCenter
        onClicked: chooseAvatarCallout.open()

        Item {
            id: avatar

            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 69
            height: 69

            MaskedIconImage {
                objectName: "userAvatar"
                anchors.fill: parent
                visible: picked.isEmpty
                isMasked: true
                source: root.userAvatar
                defaultSource: MenuAssets.USER_PROFILE_DEFAULT_ICON
            }

            BitmapImage {
                id: picked

                objectName: "userImage"
                anchors.fill: parent
                visible: !isEmpty
                radius: width / 2
            }

            Rectangle {
                x: parent.width - 24
                y: parent.height - 26
                width: 30
                height: 30
                radius: 15
                color: Theme.surface

                Icon {
                    anchors.centerIn: parent
                    size: 26
                    source: MenuAssets.USER_PROFILE_PHOTO_ICON
                }
            }
        }

        AppLabel {
            anchors.top: avatar.bottom
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            text: avatarArea.text
            color: Theme.accent
            Accessible.ignored: true
        }
    }

    SecondaryLabel {
        text: Texts.get("Profile.name")
        font.bold: true
        Layout.topMargin: 12
    }

    SimpleBorderNativeTextInputMobileSkin {
        id: userNameInput

        objectName: "userName"
        implicitHeight: 45
        prompt: Texts.get("Profile.name")
        iconSource: Icons.person
        Layout.fillWidth: true
        onTextEdited: root.userNameEdited(text)
        onAccepted: root.accepted()
    }

    SecondaryLabel {
        text: Texts.get("Profile.hint")
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    ChooseAvatarCallout {
        id: chooseAvatarCallout

        onGetGalleryImage: root.getGalleryImage()
        onGetCameraImage: root.getCameraImage()
    }

    // Once more, when the screen has slid in.
    LayoutTimer {
        delay: 250
        working: true
        onTriggered: {
            working = false;
            if (!chooseAvatarCallout.isOpen && !PopupUtil.currentPopup)
                userNameInput.forceActiveFocus();
        }
    }
}
