import QtQuick
import Kamro

// Creates a room, or changes the name and the category of one.
BaseView {
    id: root

    required property EditRoomViewVO viewState
    readonly property bool isExisting: (viewState.editingRoom?.numCourceID ?? 0) > 0

    function onBackButton() {
        if (viewState.hasUnsavedWork())
            PopupUtil.showDialog(Texts.get("EditRoomView.backQuestion"), () => root.viewState.goBack());
        else
            viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get(root.isExisting ? "communitiesSpacesCallout.editSpace" : "RoomsView.menu.addNewKamro")
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "saveRoom"
            text: Texts.get("EditRoomView.save")
            iconSource: Icons.check
            onClicked: root.viewState.saveRoom()
        }
    }

    RoomComponent {
        anchors.fill: parent
        anchors.topMargin: bar.height
        room: root.viewState.editingRoom
        kamroName: root.viewState.kamroName
        selectedCategory: root.viewState.selectedCategory
        categoryProvider: root.viewState.categories
        onNameEdited: name => root.viewState.kamroName = name
        onCategoryChosen: category => root.viewState.selectedCategory = category
        onAccepted: root.viewState.saveRoom()
    }
}
