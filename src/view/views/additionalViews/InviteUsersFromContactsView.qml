pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The phone's contacts, to choose those to invite.
BaseView {
    id: root

    required property InviteFromContactsStateVO viewState

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("InviteUsersFromContactsView.title")
        subtitle: inviteUsersList.count > 0 ? Texts.get("InviteUsersFromContactsView.hint") : ""
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "inviteUsersFromContacts"
            enabled: root.viewState.selectedEmails !== ""
            text: Texts.get("SendByEmailView.send")
            iconSource: Icons.wallInputSendMessageIcon
            onClicked: root.viewState.inviteUsersFromContacts(root.viewState.selectedEmails)
        }
    }

    BaseList {
        id: inviteUsersList

        objectName: "inviteUsersList"
        anchors.fill: parent
        anchors.topMargin: bar.height
        model: root.viewState.dataProvider
        emptyText: Texts.get("InviteUsersFromContactsView.empty")

        delegate: InviteUsersItemRenderer {
            width: inviteUsersList.width
            onClicked: root.viewState.toggle(item)
        }
    }
}
