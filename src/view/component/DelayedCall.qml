import QtQuick
import Kamro

// Does one thing after its `delay`. A second start replaces what is waiting.
LayoutTimer {
    property var work

    function start(action) {
        working = false;
        work = action;
        working = true;
    }

    onTriggered: {
        working = false;
        work.call();
    }
}
