import QtQuick
import QtQuick.Layouts
import Kamro

// A room's name and category, as a form.
FormColumn {
    id: root

    property RoomVO room
    property string kamroName
    property CategoryVO selectedCategory
    property alias categoryProvider: categoriesCallout.categoryProvider

    signal nameEdited(string name)
    signal categoryChosen(CategoryVO category)
    signal accepted

    padding: 20

    MaskedIconImage {
        maskedSource: root.room?.imageSource ?? null
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 8
    }

    FieldLabel {
        text: Texts.get("EditRoomView.name")
    }

    SimpleBorderNativeTextInputMobileSkin {
        id: roomNameInput

        objectName: "kamroName"
        focus: true
        text: root.kamroName
        prompt: Texts.get("EditRoomView.namePrompt")
        Layout.fillWidth: true
        onTextEdited: root.nameEdited(text)
        onAccepted: root.accepted()
    }

    FieldLabel {
        text: Texts.get("EditRoomView.category")
    }

    WhiteUpGreyDownStateButtonSkin {
        objectName: "selectedCategory"
        rightPadding: 40
        text: root.selectedCategory?.label ?? Texts.get("EditRoomView.categoryPrompt")
        font.bold: false
        textAlignment: Text.AlignLeft
        upTextColor: root.selectedCategory ? Theme.ink : Theme.secondaryInk
        Layout.fillWidth: true
        onClicked: {
            // The soft keyboard goes first, so that the chooser opens in the middle of the whole screen.
            roomNameInput.focus = false;
            afterKeyboard.start(() => categoriesCallout.open());
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 10
            source: Icons.expandMore
        }

        CategoriesCallout {
            id: categoriesCallout

            selectedCategory: root.selectedCategory
            onChosen: category => root.categoryChosen(category)
        }
    }

    InitialFocus {
        target: roomNameInput
    }

    DelayedCall {
        id: afterKeyboard

        delay: 250
    }
}
