import QtQuick
import Kamro

// Content that can be tapped and held. On the keyboard, Enter or Space taps and the menu key holds.
PressDetector {
    id: root

    // Of the pressed shade and the focus ring.
    property real radius: Theme.radius

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()
    Keys.onPressed: event => {
        if (!activeFocus)
            return;
        const isMenuKey = event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier);
        event.accepted = isMenuKey || [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key);
        if (isMenuKey)
            longPressed();
        else if (event.accepted)
            clicked();
    }

    FocusRing {
        visible: root.pressed || root.activeFocus
        radius: root.radius
        color: root.pressed ? Theme.shade : Theme.clear
        border.width: root.activeFocus ? 2 : 0
    }
}
