import QtQuick
import Kamro

// Changes the user's name and avatar.
BaseView {
    id: root

    required property ProfileViewVO viewState

    function onBackButton() {
        const state = viewState;
        if (state.hasUnsavedWork())
            PopupUtil.showDialog(Texts.get("EditRoomView.backQuestion"), () => state.goBack());
        else
            state.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("Profile.title")
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "saveProfileSettings"
            text: Texts.get("Profile.save")
            iconSource: Icons.check
            onClicked: root.viewState.saveProfileSettings()
        }
    }

    ProfileSettingsComponent {
        anchors.fill: parent
        anchors.topMargin: bar.height
        userName: root.viewState.userName
        userAvatar: root.viewState.largeAvatar
        userImage: root.viewState.uploadingFileVO.bitmapData
        onUserNameEdited: name => root.viewState.userName = name
        onAccepted: root.viewState.saveProfileSettings()
        onGetGalleryImage: root.viewState.getGalleryImage()
        onGetCameraImage: root.viewState.getCameraImage()
    }
}
