import QtQuick
import QtQuick.Templates as T
import QtQuick.Dialogs
import QtQuick.Layouts

// Picks one picture.
FileDialog {
    id: root

    // What Qt draws itself where the desktop offers no dialog. It is laid out for a width of 600.
    property T.Dialog inWindowDialog

    signal chosen(url file)

    function fit(dialog: T.Dialog) {
        dialog.width = Qt.binding(() => Math.min(600, parentWindow.width));
        dialog.height = Qt.binding(() => Math.min(640, parentWindow.height));

        // The one filter leaves nothing to choose, but the files' dates are aligned with its box.
        for (const control of Array.from(dialog.footer.children[0].children)) {
            if (control instanceof T.DialogButtonBox) {
                control.Layout.fillWidth = true;
                control.alignment = Qt.AlignRight;
            } else {
                control.visible = false;
                control.width = Qt.binding(() => dialog.availableWidth);
            }
        }
    }

    title: "Choose a picture"
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.gif *.webp *.bmp *.JPG *.JPEG *.PNG *.GIF *.WEBP *.BMP)"]
    onAccepted: chosen(selectedFile)
    onInWindowDialogChanged: {
        if (inWindowDialog)
            fit(inWindowDialog);
    }
}
