import QtQuick
import QtQuick.Layouts
import Kamro

// The compose bar. The wall brings its own; this one writes and sends meanwhile.
RowLayout {
    id: root

    property alias commentText: area.text
    property alias prompt: area.prompt

    signal sendComment

    spacing: 0

    MultyLineNativeTextArea {
        id: area

        objectName: "commentText"
        maxHeight: 120
        Layout.fillWidth: true
        onAccepted: root.sendComment()
    }

    SendMessageButton {
        objectName: "sendComment"
        focusDelegate: area
        onClicked: root.sendComment()
    }
}
