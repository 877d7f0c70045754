import QtQuick
import Kamro

// A link card: its text, and the link, which opens by the wall's rule on schemes.
MessageFilePreviewer {
    id: root

    readonly property Item linkHolderComponent: fileHolder

    function openHolder() {
        WallRowUtil.openLink(root.selectedMessage);
    }

    fileHolder.objectName: "openLink"
}
