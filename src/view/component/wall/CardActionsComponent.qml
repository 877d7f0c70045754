import QtQuick
import Kamro

// The row of buttons that start a picture, a photo or a video. The wall brings the whole toolbar.
Row {
    id: root

    signal takeImage
    signal takePhoto
    signal takeVideo

    SimpleIconButtonSkin {
        objectName: "takePhoto"
        text: Texts.get("CardDetailsView.takePhoto")
        iconSource: Icons.walltakePhotoIcon
        onClicked: root.takePhoto()
    }

    SimpleIconButtonSkin {
        objectName: "takeImage"
        text: Texts.get("CardDetailsView.takeImage")
        iconSource: Icons.walltakeGalleryImageIcon
        onClicked: root.takeImage()
    }

    SimpleIconButtonSkin {
        objectName: "takeVideo"
        text: Texts.get("CardDetailsView.takeVideo")
        iconSource: Icons.walltakeVideoIcon
        onClicked: root.takeVideo()
    }
}
