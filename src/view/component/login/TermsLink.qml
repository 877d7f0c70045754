import QtQuick
import QtQuick.Templates as T
import Kamro

// The sentence about the terms, which opens them.
T.AbstractButton {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.touchSize
    padding: 4
    text: Texts.get("BaseLoginView.terms")
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Link
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        color: root.down ? Theme.shade : Theme.clear

        FocusRing {
            visible: root.visualFocus
        }
    }

    contentItem: Column {
        spacing: 3

        Line {
            text: Texts.get("BaseLoginView.accept")
        }

        Line {
            text: root.text
            font.underline: true
        }
    }

    component Line: AppLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.termsInk
        font.family: "DejaVu Sans"
        font.pixelSize: 13
    }
}
