import QtQuick
import Kamro

// A name of a room, a space or a person, where one is shown by itself. One with emoji draws them as the
// comments do, keycaps whole and symbols in its colour, in a text field without links; any other is a plain
// label, elided, as nearly every name is.
Item {
    id: root

    property string text
    property alias color: plain.color
    property alias font: plain.font
    property alias maximumLineCount: plain.maximumLineCount
    property alias horizontalAlignment: plain.horizontalAlignment
    readonly property bool hasEmoji: LinkTextConverter.hasEmoji(text)

    implicitWidth: hasEmoji ? rich.implicitWidth : plain.implicitWidth
    implicitHeight: hasEmoji ? rich.implicitHeight : plain.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppLabel {
        id: plain

        width: root.width
        visible: !root.hasEmoji
        text: root.text
        wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: 1
        Accessible.ignored: true
    }

    Loader {
        id: rich

        width: root.width
        active: root.hasEmoji
        sourceComponent: LinkTextField {
            hasLinks: false
            Accessible.ignored: true
        }
    }

    Binding {
        target: rich.item
        property: "source"
        value: root.text
        when: rich.item !== null
    }

    Binding {
        target: rich.item
        property: "font"
        value: plain.font
        when: rich.item !== null
    }

    Binding {
        target: rich.item
        property: "color"
        value: plain.color
        when: rich.item !== null
    }

    Binding {
        target: rich.item
        property: "maximumLineCount"
        value: plain.maximumLineCount
        when: rich.item !== null
    }

    Binding {
        target: rich.item
        property: "horizontalAlignment"
        value: plain.horizontalAlignment
        when: rich.item !== null
    }
}
