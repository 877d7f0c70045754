import QtQuick
import Kamro

// A tile: a picture above a title and a subtitle. Its children are laid over the picture.
MouseLongPressHolder {
    id: root

    property alias iconSource: picture.maskedSource
    // In place of `iconSource`, for a picture of the picture sets.
    property alias icon: glyph.source
    property alias title: titleLabel.text
    property alias subtitle: subtitleLabel.text
    default property alias iconContent: iconArea.data
    readonly property int paddingTop: 12

    implicitWidth: 88 + 2 * 10
    implicitHeight: column.height + 2 * paddingTop
    Accessible.name: title
    Accessible.description: subtitle

    Rectangle {
        anchors.fill: parent
        visible: root.pressed
        radius: root.radius
        color: Theme.tilePressed
    }

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.paddingTop
        width: 88

        Item {
            id: iconArea

            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64

            MaskedIconImage {
                id: picture

                anchors.fill: parent
                visible: maskedSource !== null
            }

            Icon {
                id: glyph

                size: iconArea.width
            }
        }

        AppLabel {
            id: titleLabel

            width: parent.width
            topPadding: 18
            font.pixelSize: 13
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
        }

        SecondaryLabel {
            id: subtitleLabel

            width: parent.width
            visible: text !== ""
            topPadding: 5
            font.pixelSize: 10
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
