pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// Writes a new poll, with up to five answers and an optional picture, or a new task, which is only a
// question. Its settings are on a page of their own.
BaseView {
    id: root

    required property PollCardStateVO viewState
    readonly property MessageChangeVO card: viewState.changingCardVO
    readonly property PollVO poll: card?.pollVO ?? null
    readonly property string pollType: card?.type ?? MessageType.POLL
    readonly property bool isRegular: pollType !== MessageType.POLL
    readonly property bool isSettings: card?.isPollSettingState ?? false
    readonly property UploadingFileVO upload: card?.uploadingFileVO ?? null

    function onBackButton() {
        if (isSettings)
            card.isPollSettingState = false;
        else
            viewState.goBack();
    }

    function savePollHandler() {
        if (!poll)
            return;
        poll.removeAnswersSpaces();
        viewState.save();
    }

    function onEnterClicked(index) {
        if (index + 1 < answerDataGroup.count)
            (answerDataGroup.itemAt(index + 1) as PollCreateAnswerRenderer).setFocusToRenderer();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get(root.isSettings ? (root.isRegular ? "EditPollView.taskSettings" : "EditPollView.pollSettings") : (root.isRegular ? "EditPollView.newRegpollHeader" : "EditPollView.newPollHeader"))
        hasBack: !root.isSettings
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: root.isSettings ? "isPollSettingState" : "save"
            text: Texts.get(root.isSettings ? "EditPollView.settingsDone" : "BaseCardEditorView.save")
            iconSource: Icons.check
            enabled: root.card !== null
            onClicked: root.isSettings ? root.card.isPollSettingState = false : root.savePollHandler()
        }

        SimpleIconActionButtonSkin {
            objectName: "isPollSettingState"
            visible: !root.isSettings
            text: Texts.get("EditPollView.settings")
            iconSource: Icons.comunitySettingIcon
            enabled: root.card !== null
            onClicked: root.card.isPollSettingState = true
        }
    }

    FormColumn {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20
        visible: !root.isSettings

        FieldLabel {
            text: Texts.get("EditPollView.addPollQuestionSectionHeaderText").toUpperCase()
        }

        MultyLineTextAreaSkin {
            id: questionInput

            objectName: "question"
            prompt: Texts.get(root.isRegular ? "EditPollView.taskPrompt" : "EditPollView.questionPrompt")
            maxHeight: 5 * Theme.touchSize
            Layout.fillWidth: true
            Component.onCompleted: text = root.poll?.question ?? ""
            onTextEdited: root.poll.question = text
        }

        BitmapImage {
            id: image

            objectName: "image"
            visible: !root.isRegular && !isEmpty
            // A card always has its upload record; the screen may outlast the card by a frame.
            Binding on bitmapData {
                when: root.upload !== null
                value: root.upload?.bitmapData
            }
            radius: StyleConst.IMAGE_CORNER_RADIUS
            isCropped: false
            implicitHeight: Math.min(StyleConst.EDITOR_PICTURE_HEIGHT, width / Math.max(0.5, aspectRatio))
            Layout.fillWidth: true
        }

        RowLayout {
            visible: !root.isRegular
            spacing: 4
            Layout.fillWidth: true

            CardActionsComponent {
                objectName: "pictureButtons"
                hideVideoButton: true
                paddingLeft: 0
                paddingRight: 0
                onTakeImage: root.viewState.selectImage(true)
                onTakePhoto: root.viewState.selectImage(false)
            }

            SecondaryLabel {
                text: Texts.get(image.visible ? "EditPollView.changePicture" : "EditPollView.addPicture")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        FieldLabel {
            visible: !root.isRegular
            text: Texts.get("EditPollView.answersSectionHeaderText").toUpperCase()
        }

        ColumnLayout {
            visible: !root.isRegular
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                id: answerDataGroup

                model: root.poll?.pollVotesCopy ?? null

                PollCreateAnswerRenderer {
                    Layout.fillWidth: true
                    onEnterClicked: index => root.onEnterClicked(index)
                }
            }
        }
    }

    FormColumn {
        objectName: "settings"
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20
        visible: root.isSettings

        SwitchItem {
            objectName: "doNotification"
            label: Texts.get("BaseCardEditorView.doNotification")
            selected: root.card?.doNotification ?? false
            Layout.fillWidth: true
            onToggled: root.card.doNotification = selected
        }

        SwitchItem {
            objectName: "isMultipleAnswer"
            visible: !root.isRegular
            label: Texts.get("EditPollView.multipleAnswers")
            selected: root.poll?.isMultipleAnswer ?? false
            Layout.fillWidth: true
            onToggled: root.poll.isMultipleAnswer = selected
        }

        FormHint {
            text: Texts.get(root.isRegular ? "EditPollView.taskSettingsHint" : "EditPollView.pollSettingsHint")
        }
    }

    InitialFocus {
        target: questionInput
    }
}
