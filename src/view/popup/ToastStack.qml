pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The latest few toasts, each for as long as it takes to read. They take no input.
Column {
    id: root

    readonly property int capacity: 3

    function show(message: string) {
        for (let i = toasts.count - 1; i >= 0; --i) {
            if (toasts.get(i).message === message || (i === 0 && toasts.count === capacity))
                toasts.remove(i);
        }
        if (message !== "")
            toasts.append({ message });
    }

    spacing: 8

    Repeater {
        model: ListModel {
            id: toasts
        }

        delegate: Rectangle {
            id: toast

            required property int index
            required property string message

            objectName: "toast"
            x: Math.round((root.width - width) / 2)
            width: label.width
            height: label.height
            radius: 20
            color: Theme.panel
            Accessible.role: Accessible.AlertMessage
            Accessible.name: message

            NumberAnimation on opacity {
                from: 0
                to: 0.95
                duration: Theme.fadeDuration
            }

            AppLabel {
                id: label

                width: Math.min(Math.ceil(implicitWidth), root.width)
                padding: 11
                leftPadding: 18
                rightPadding: 18
                text: toast.message
                color: Theme.lightInk
                wrapMode: Text.Wrap
                maximumLineCount: 6
                horizontalAlignment: Text.AlignHCenter
            }

            Timer {
                interval: Math.min(2000 + 30 * toast.message.length, 6000)
                running: true
                onTriggered: toasts.remove(toast.index)
            }
        }
    }
}
