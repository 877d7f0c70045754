pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The main screen: the user's rooms, newest first.
MenuBaseView {
    id: root

    required property RoomListViewVO viewState
    readonly property LoginInfoVO user: ApplicationModel.userInfo
    // Not while the first rooms are awaited, nor while the screen slides out after a log-out.
    readonly property bool isEmptyRooms: roomsList.count === 0 && user.kamroClientId !== ""
        && (viewState.roomsLoaded || !ApplicationModel.isAppBusy)
    readonly property bool isMenuWanted: viewState.isMenuOpened
    property bool forceShowGroupMenu: false

    function onBackButton() {
        if (isMenuOpened)
            isMenuOpened = false;
        else
            viewState.minimizeApplication();
    }

    // The end of a swipe that shut the side menu is not meant for what lies beneath it.
    function unlessSwiped(action) {
        if (!swiped)
            action();
    }

    function showMenuOf(room: RoomVO) {
        viewState.editingRoom = room;
        roomsMenuCallout.open();
    }

    bgColor: Theme.surface
    onIsMenuWantedChanged: isMenuOpened = isMenuWanted
    onIsMenuOpenedChanged: viewState.isMenuOpened = isMenuOpened

    menuContent: RoomsMenuGroup {
        anchors.fill: parent
        avatar: root.user.kamroAvatar
        userName: root.user.kamroFullName
        userLocation: root.user.credentials.email
        onProfile: root.unlessSwiped(() => root.viewState.goToProfile())
        onHelp: root.unlessSwiped(() => root.viewState.showHelp())
        onLogout: root.unlessSwiped(() => root.viewState.logOut())
    }

    ActionBar {
        id: bar

        title: Texts.get("RoomsView.title")
        hasMenu: true
        onMenuRequested: root.isMenuOpened = !root.isMenuOpened

        SimpleIconActionButtonSkin {
            objectName: "forceShowGroupMenu"
            visible: !root.isEmptyRooms
            text: Texts.get("RoomsView.addOrJoin")
            iconSource: Icons.addRoomIcon
            onClicked: root.forceShowGroupMenu = !root.forceShowGroupMenu
        }
    }

    AddRoomPanel {
        id: panel

        y: bar.height
        width: parent.width
        isOpened: root.forceShowGroupMenu || root.isEmptyRooms
        canClose: !root.isEmptyRooms
        onAddRoom: root.unlessSwiped(() => root.viewState.addRoom())
        onJoinRoom: root.unlessSwiped(() => root.viewState.goToJoinRoom())
        onCloseRequested: root.forceShowGroupMenu = false
    }

    UpdatableList {
        id: roomsList

        readonly property int padding: 12

        objectName: "roomsList"
        anchors.top: panel.bottom
        anchors.bottom: parent.bottom
        x: padding
        width: parent.width - 2 * padding
        topMargin: padding
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 96)))
        cellHeight: 144
        model: root.viewState.sortedRooms
        emptyText: !root.isEmptyRooms ? "" : Texts.get(root.viewState.roomsLoaded ? "RoomsView.empty" : "RoomsView.notLoaded")
        onUpdateRequested: root.unlessSwiped(() => root.viewState.refreshRooms())

        delegate: TabletMobileRoomItemRenderer {
            width: roomsList.cellWidth
            height: roomsList.cellHeight
            onClicked: root.viewState.selectRoom(item)
            onLongPressed: root.showMenuOf(item)
        }
    }

    RoomsMenuCallout {
        id: roomsMenuCallout

        title: root.viewState.editingRoom?.courseName ?? ""
        isSelectedRoomOwner: PermissionUtil.isRoomOwner(root.viewState.editingRoom)
        onEditRoom: root.unlessSwiped(() => root.viewState.goToEditRoom())
        onLeaveRoom: PopupUtil.showDialog(Texts.get("RoomsView.popup.leaveRoomAlert"), () => root.viewState.leaveKamro())
        onRemoveRoom: PopupUtil.showDialog(Texts.get("RoomsView.popup.removeRoomAlert"), () => root.viewState.removeEditingRoom())
        onCancel: root.viewState.resetEditingRoom()
    }
}
