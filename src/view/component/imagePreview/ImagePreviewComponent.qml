pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// The full-screen viewer of `WallModel.imagePreviewVO`, in which the user can draw and post the drawing.
// It lies over its screen, whose back key closes it first.
ModalScope {
    id: root

    // The screen's state, which posts the drawing.
    required property BaseViewStateVO uploadContentStateVO
    readonly property ImagePreviewVO linkVO: WallModel.imagePreviewVO

    function close() {
        WallModel.imagePreviewVO = null;
    }

    visible: active
    active: linkVO !== null
    onEscaped: close()

    // Made for each picture that is shown, and let go when it closes.
    OnDemand {
        active: root.active

        Item {
            id: viewer

            readonly property bool canDraw: preview.ready && (root.linkVO?.allowChanging ?? false)

            objectName: "imagePreview"
            anchors.fill: parent

            ImagePreviewHelper {
                id: preview

                link: root.linkVO?.link ?? ""
                areaSize: Qt.size(imageGroup.width, imageGroup.height)
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.viewerBackground

                InputBlocker {}
            }

            RowLayout {
                id: topBar

                x: 2
                width: parent.width - 2 * x
                height: StyleConst.ACTION_BAR_HEIGHT
                spacing: 6

                SimpleIconActionButtonSkin {
                    objectName: "cancel"
                    text: Texts.get("ImagePreview.close")
                    iconSource: Icons.close
                    onClicked: root.close()
                }

                TitleLabel {
                    text: Texts.get("ImagePreview.title")
                    color: Theme.lightInk
                    Layout.fillWidth: true
                }
            }

            Item {
                id: imageGroup

                anchors.fill: parent
                anchors.topMargin: topBar.height
                anchors.bottomMargin: bottomBar.height

                AppLabel {
                    anchors.centerIn: parent
                    width: parent.width - 48
                    visible: !preview.ready
                    text: preview.hasFailed ? Texts.get("ImagePreview.failed") : Texts.get("ImagePreview.loading")
                    color: Theme.faintInk
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                BitmapImage {
                    objectName: "image"
                    anchors.centerIn: parent
                    width: preview.drawing.size.width
                    height: preview.drawing.size.height
                    visible: preview.ready
                    bitmapData: preview.picture
                    Accessible.role: Accessible.Graphic
                    Accessible.name: Texts.get("ImagePreview.title")

                    StrokeLayer {
                        anchors.fill: parent
                        drawing: preview.drawing
                    }

                    MouseArea {
                        objectName: "drawingHolder"
                        anchors.fill: parent
                        visible: viewer.canDraw
                        preventStealing: true
                        cursorShape: Qt.CrossCursor
                        onPressed: mouse => preview.drawing.beginStroke(Qt.point(mouse.x, mouse.y))
                        onPositionChanged: mouse => preview.drawing.extendStroke(Qt.point(mouse.x, mouse.y))
                        onReleased: preview.drawing.endStroke()
                        onCanceled: preview.drawing.endStroke()
                    }
                }
            }

            RowLayout {
                id: bottomBar

                anchors.bottom: parent.bottom
                x: 14
                width: parent.width - 2 * x
                height: 64
                visible: viewer.canDraw
                spacing: 8

                Icon {
                    source: Icons.redPenIcon
                    size: 20
                }

                SecondaryLabel {
                    text: Texts.get("ImagePreview.hint")
                    color: Theme.faintInk
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    Layout.fillWidth: true
                }

                SimpleLabelButtonSkin {
                    objectName: "clearButton"
                    text: Texts.get("ImagePreview.clear")
                    enabled: !preview.drawing.isEmpty
                    upBgColor: Theme.panelRaised
                    downBgColor: Theme.panel
                    onClicked: preview.drawing.clear()
                }

                SimpleLabelButtonSkin {
                    objectName: "saveButton"
                    text: Texts.get("ImagePreview.save")
                    onClicked: preview.save(root.uploadContentStateVO)
                }
            }
        }
    }
}
