import QtQuick
import QtQuick.Layouts
import Kamro

// A card of the wall: its author, its time, what is unseen of it, and its content by kind. A tap asks for
// its comments and a long press, or the dots, for its menu; the invite card has no menu.
BaseGroupItemRenderer {
    id: root

    required property WallMessageVO item
    readonly property WallMessageVO messageData: item
    readonly property string messageDataType: item?.messageType ?? ""
    readonly property bool isPoll: messageDataType === MessageType.POLL
    readonly property bool isMessageOwner: PermissionUtil.isMessageOwner(item)
    readonly property bool isShowDots: !(item?.isInviteCard ?? true)
    readonly property bool isNew: (item?.lectureLength ?? 0) > 0
    readonly property string authorName: item?.user?.name ?? item?.fullName ?? ""

    signal showComments(WallMessageVO card)
    signal messageLongPress(WallMessageVO card)

    objectName: "showComments"
    contentHolder: holder
    // Known as soon as the row is made, and in whole pixels: a row that grows after the list has placed it
    // above the first one in sight is pushed out of sight, dropped and made again, without end.
    implicitHeight: Math.ceil(header.implicitHeight + (holder.height > 0 ? column.spacing + holder.height : 0))
        + 2 * StyleConst.MESSAGE_LAYOUT_PADDING
    radius: 2
    Accessible.name: `${authorName}, ${time.text}: ${(item?.isPoll ? item?.question : item?.longDescription)?.slice(0, 200) ?? ""}`
    contentRenderer: ({
        [MessageType.TEXT]: textRenderer,
        [MessageType.LINK]: linkRenderer,
        [MessageType.FILE]: fileRenderer,
        [MessageType.IMAGE]: imageRenderer,
        [MessageType.VIDEO]: videoRenderer,
        [MessageType.POLL]: pollRenderer
    })[messageDataType] ?? null
    onItemChanged: item?.checkIsFileDownloaded()
    onClicked: showComments(item)
    onLongPressed: {
        if (isShowDots)
            messageLongPress(item);
    }

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: root.radius
        color: Theme.surface
        border.color: Theme.line
    }

    Column {
        id: column

        x: StyleConst.MESSAGE_LAYOUT_PADDING
        y: StyleConst.MESSAGE_LAYOUT_PADDING
        width: root.width - 2 * x
        spacing: 8

        RowLayout {
            id: header

            width: column.width
            spacing: 10

            UserWallIcon {
                userAvatar: root.item?.user?.avatar ?? ""
                size: 36
                Layout.alignment: Qt.AlignTop
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                AppLabel {
                    objectName: "authorName"
                    text: root.authorName
                    font.bold: true
                    font.pixelSize: 14
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }

                SecondaryLabel {
                    id: time

                    text: root.getDateTimeString(root.item?.creationDate ?? new Date(NaN))
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
            }

            BorderBadgeIcon {
                objectName: "unread"
                count: root.item?.courseKind ?? 0
                isHasNewMessages: root.isNew
                newMessagesText: Texts.get("BaseMessageItemRenderer.new")
                Layout.alignment: Qt.AlignVCenter
            }

            SimpleTransparentIconButtonSkin {
                objectName: "moreActionsButton"
                visible: root.isShowDots
                text: Texts.get("BaseMessageItemRenderer.more")
                iconSource: Icons.cardOptionsIcon
                Layout.rightMargin: -StyleConst.MESSAGE_LAYOUT_PADDING
                Layout.topMargin: -StyleConst.MESSAGE_LAYOUT_PADDING
                Layout.alignment: Qt.AlignTop
                onClicked: root.messageLongPress(root.item)
            }
        }

        Item {
            id: holder

            width: column.width
            height: Math.ceil((root.currentContentRenderer as BaseMessageContentItemRenderer)?.stackedHeight ?? 0)
        }
    }

    Binding {
        target: root.currentContentRenderer
        property: "messageData"
        value: root.item
        when: root.currentContentRenderer !== null
    }

    Binding {
        target: root.currentContentRenderer
        property: "imageSource"
        value: root.item?.previewLink ?? ""
        when: root.currentContentRenderer !== null
    }

    Component {
        id: textRenderer

        MessageTextItemRenderer {}
    }

    Component {
        id: linkRenderer

        MessageLinkItemRenderer {}
    }

    Component {
        id: fileRenderer

        MessageFileItemRenderer {}
    }

    Component {
        id: imageRenderer

        MessageImageItemRenderer {}
    }

    Component {
        id: videoRenderer

        MessageVideoItemRenderer {}
    }

    Component {
        id: pollRenderer

        MessagePollItemRenderer {}
    }
}
