import QtQuick
import Kamro

// Asks where the new avatar comes from.
CalluotWithoutMargin {
    id: root

    signal getGalleryImage
    signal getCameraImage

    title: Texts.get("Profile.changePicture")

    MenuButtonSkin {
        objectName: "getGalleryImage"
        text: Texts.get("Profile.gallery")
        iconSource: Icons.walltakeGalleryImageIcon
        onClicked: {
            root.close();
            root.getGalleryImage();
        }
    }

    MenuButtonSkin {
        objectName: "getCameraImage"
        text: Texts.get("Profile.camera")
        iconSource: Icons.walltakePhotoIcon
        onClicked: {
            root.close();
            root.getCameraImage();
        }
    }

    MenuButtonSkin {
        objectName: "cancel"
        text: Texts.get("Profile.cancel")
        iconSource: Icons.close
        onClicked: root.close()
    }
}
