pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// A row of buttons that start new content. It decides nothing: each button raises its signal, and the screen
// that holds the row calls its own state.
Rectangle {
    id: root

    // Adds the text note, the task, the poll, the document link and the link.
    property bool extendedView: false
    property bool hideAAButton: false
    property bool hideVideoButton: false
    property real paddingLeft: 5
    property real paddingRight: 5
    property real gap: 0

    signal addNoteInited
    signal takePhoto
    signal takeImage
    signal takeVideo
    signal addRegPollInited
    signal addPollInited
    signal addGoogleLinkInited
    signal addLinkInited

    implicitWidth: row.implicitWidth + paddingLeft + paddingRight
    implicitHeight: Theme.touchSize
    color: Theme.surface

    component ActionButton: LayoutButton {
        // An extended row shares out its width, as one toolbar; a short one keeps its buttons together.
        Layout.fillWidth: root.extendedView
        Layout.fillHeight: true
        Layout.minimumWidth: 36
        Layout.alignment: Qt.AlignVCenter
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: root.paddingLeft
        anchors.rightMargin: root.paddingRight
        spacing: root.gap

        ActionButton {
            objectName: "addNoteInited"
            text: Texts.get("CardActionsComponent.note")
            iconSource: Icons.wallTextIcon
            hidden: !root.extendedView || root.hideAAButton
            onClicked: root.addNoteInited()
        }

        ActionButton {
            objectName: "takePhoto"
            text: Texts.get("CardActionsComponent.photo")
            iconSource: Icons.walltakePhotoIcon
            onClicked: root.takePhoto()
        }

        ActionButton {
            objectName: "takeImage"
            text: Texts.get("CardActionsComponent.picture")
            iconSource: Icons.walltakeGalleryImageIcon
            onClicked: root.takeImage()
        }

        ActionButton {
            objectName: "takeVideo"
            text: Texts.get("CardActionsComponent.video")
            iconSource: Icons.walltakeVideoIcon
            hidden: root.hideVideoButton
            onClicked: root.takeVideo()
        }

        ActionButton {
            objectName: "addRegPollInited"
            text: Texts.get("CardActionsComponent.task")
            iconSource: Icons.wallTaskIcon
            hidden: !root.extendedView
            onClicked: root.addRegPollInited()
        }

        ActionButton {
            objectName: "addPollInited"
            text: Texts.get("CardActionsComponent.poll")
            iconSource: Icons.wallPollIcon
            hidden: !root.extendedView
            onClicked: root.addPollInited()
        }

        ActionButton {
            objectName: "addGoogleLinkInited"
            text: Texts.get("CardActionsComponent.documentLink")
            iconSource: Icons.wallDriveIcon
            hidden: !root.extendedView
            onClicked: root.addGoogleLinkInited()
        }

        ActionButton {
            objectName: "addLinkInited"
            text: Texts.get("CardActionsComponent.link")
            iconSource: Icons.wallLinkIcon
            hidden: !root.extendedView
            onClicked: root.addLinkInited()
        }

        Item {
            visible: !root.extendedView
            Layout.fillWidth: true
        }
    }
}
