pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The room categories to choose from.
MenuCalloutSkin {
    id: root

    property alias categoryProvider: rows.model
    property CategoryVO selectedCategory

    signal chosen(CategoryVO category)

    title: Texts.get("EditRoomView.category")
    onChosen: close()

    Repeater {
        id: rows

        MenuButtonSkin {
            required property CategoryVO item
            readonly property bool isSelected: item === root.selectedCategory

            objectName: "category"
            text: item?.label ?? ""
            iconSource: isSelected ? Icons.radio : Icons.radioBlank
            iconColor: Theme.clear
            Accessible.role: Accessible.RadioButton
            Accessible.checked: isSelected
            onClicked: root.chosen(item)
        }
    }

    FormHint {
        visible: rows.count === 0
        padding: 20
        text: Texts.get("EditRoomView.noCategories")
    }
}
