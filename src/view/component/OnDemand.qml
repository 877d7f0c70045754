import QtQuick

// Makes its delegate, once, while it is `active`, and lets it go after, unless `isKept` has it stay from the
// first time on. The item is its parent's child, as a Repeater's are: a Loader could not make a component
// that is bound to the file that declares it.
Repeater {
    id: root

    property bool active: false
    property bool isKept: false
    property bool hasBeenActive

    model: active || (isKept && hasBeenActive) ? 1 : 0

    Binding on hasBeenActive {
        when: root.active
        value: true
        restoreMode: Binding.RestoreNone
    }
}
