import QtQuick
import QtQuick.Layouts
import Kamro

// One comment of a card's thread: the author's picture, a bubble with the name above the content, and the time.
// The signed-in user's own comments are mirrored, in a blue bubble with white text. Pressing and holding the
// bubble asks for the comment's menu.
Item {
    id: root

    required property WallCommentVO item
    readonly property WallCommentVO commentData: item
    readonly property bool isUserMessageOwner: PermissionUtil.isCommentOwner(item)
    readonly property color textColor: isUserMessageOwner ? StyleConst.OWN_MESSAGE_TEXT_COLOR : StyleConst.MESSAGE_TEXT_COLOR
    // The time's width as the row's layout gives it, in whole pixels. The layout itself hands it over only when it
    // next lays the row out, after the list has measured the row.
    readonly property real timeLabelWidth: Math.ceil(timeLabel.implicitWidth)
    readonly property real messageHolderWidth: width - 65 - timeLabelWidth

    signal commentLongPress(WallCommentVO comment)

    width: ListView.view ? ListView.view.width : implicitWidth
    // Known as soon as the row is made, and in whole pixels: a row that grows after the list has placed it above
    // the first one in sight is pushed out of sight, dropped and made again, without end. The layouts inside only
    // place what these heights already say.
    implicitHeight: Math.ceil(Math.max(avatar.size, bubble.implicitHeight)) + 2 * StyleConst.MESSAGE_MAIN_LAYOUT_PADDING
    Component.onCompleted: item?.checkIsFileDownloaded()
    onItemChanged: item?.checkIsFileDownloaded()

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: StyleConst.MESSAGE_MAIN_LAYOUT_PADDING
        spacing: StyleConst.MESSAGE_MAIN_LAYOUT_PADDING
        LayoutMirroring.enabled: root.isUserMessageOwner
        LayoutMirroring.childrenInherit: true

        UserWallIcon {
            id: avatar

            userAvatar: root.item?.user?.avatar ?? ""
            size: 36
            Accessible.ignored: true
            Layout.alignment: Qt.AlignTop
        }

        MessageHolderGroup {
            id: bubble

            isUserIsMessageOwner: root.isUserMessageOwner
            isMirrored: root.isUserMessageOwner
            implicitWidth: Math.min(root.messageHolderWidth, holder.implicitWidth + bubble.tailWidth)
            implicitHeight: holder.implicitHeight
            Layout.alignment: Qt.AlignTop

            MouseLongPressHolder {
                id: holder

                objectName: "commentLongPress"
                anchors.fill: parent
                anchors.leftMargin: root.isUserMessageOwner ? 0 : bubble.tailWidth
                anchors.rightMargin: root.isUserMessageOwner ? bubble.tailWidth : 0
                implicitWidth: content.implicitWidth + 2 * StyleConst.MESSAGE_LAYOUT_PADDING
                implicitHeight: nameLabel.implicitHeight + content.spacing + ((renderer.item as BaseCommentContentItemRenderer)?.stackedHeight ?? 0) + 2 * StyleConst.MESSAGE_LAYOUT_PADDING
                radius: bubble.corner
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Accessible.name: (root.item?.fullName ?? "") + ": " + (root.item?.messageText ?? "")
                onLongPressed: root.commentLongPress(root.item)

                ColumnLayout {
                    id: content

                    x: StyleConst.MESSAGE_LAYOUT_PADDING
                    y: StyleConst.MESSAGE_LAYOUT_PADDING
                    width: parent.width - 2 * StyleConst.MESSAGE_LAYOUT_PADDING
                    spacing: StyleConst.MESSAGE_LAYOUT_GAP

                    AppLabel {
                        id: nameLabel

                        objectName: "commentNameLabel"
                        text: root.item?.fullName ?? ""
                        color: root.isUserMessageOwner ? root.textColor : Theme.secondaryInk
                        font.pixelSize: Theme.smallSize
                        font.bold: true
                        maximumLineCount: 1
                        horizontalAlignment: renderer.item?.isRTL ?? false ? Text.AlignRight : Text.AlignLeft
                        Layout.maximumWidth: root.messageHolderWidth - 2 * StyleConst.MESSAGE_LAYOUT_PADDING - bubble.tailWidth
                        Layout.fillWidth: true
                    }

                    Loader {
                        id: renderer

                        Layout.fillWidth: true
                        sourceComponent: {
                            switch (root.item?.commentType ?? "") {
                            case MessageType.IMAGE:
                                return imageContent;
                            case MessageType.VIDEO:
                                return videoContent;
                            case "":
                                return null;
                            default:
                                return textContent;
                            }
                        }
                    }
                }
            }
        }

        SecondaryLabel {
            id: timeLabel

            objectName: "timeLabel"
            text: root.item ? WallRowUtil.getDateTimeString(root.item.creationDateValue) : ""
            Layout.fillHeight: true
            Layout.bottomMargin: StyleConst.TIME_BOTTOM_PADDING
            verticalAlignment: Text.AlignBottom
        }

        Item {
            Layout.fillWidth: true
        }
    }

    Component {
        id: textContent

        CommentTextItemRenderer {}
    }

    Component {
        id: imageContent

        CommentImageItemRenderer {}
    }

    Component {
        id: videoContent

        CommentVideoItemRenderer {}
    }

    // The content takes the row's comment, its colours and its room; it is replaced only for another kind.
    Binding {
        target: renderer.item
        property: "commentData"
        value: root.item
    }

    Binding {
        target: renderer.item
        property: "imageSource"
        value: root.item?.previewLink ?? ""
    }

    Binding {
        target: renderer.item
        property: "textColor"
        value: root.textColor
    }

    Binding {
        target: renderer.item
        property: "timeLabelWidth"
        value: root.timeLabelWidth
    }

    Binding {
        target: renderer.item
        property: "rowWidth"
        value: root.width
    }

    Connections {
        function onLongPressed() {
            root.commentLongPress(root.item);
        }

        target: renderer.item
        ignoreUnknownSignals: true
    }
}
